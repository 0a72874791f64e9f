/*
 * Each call names a method of the game activity in a string, so the compiler can't notice a name
 * that doesn't match.
 */
#include "common/AdsAmazon.h"

#include "common/GameActivity.h"

namespace zq {

void AdsAmazon::showBanner() { callActivityVoidMethod("setAmazonBannerVisible", true); }
void AdsAmazon::hideBanner() { callActivityVoidMethod("setAmazonBannerVisible", false); }
void AdsAmazon::showFullscreenBanner() { callActivityVoidMethod("showAmazonBannerFullscreen"); }
void AdsAmazon::testKey(const std::string& key) { callActivityVoidMethod("testKey", key.c_str()); }

}  // namespace zq
