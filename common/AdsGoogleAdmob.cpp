/*
 * Showing and hiding the banner share one activity method with a flag, while the full-screen
 * advertisement has separate calls to request and show it.
 */
#include "common/AdsGoogleAdmob.h"

#include "common/GameActivity.h"

namespace zq {

void AdsGoogleAdmob::showBanner() { callActivityVoidMethod("setGoogleAdmobBannerVisible", true); }
void AdsGoogleAdmob::hideBanner() { callActivityVoidMethod("setGoogleAdmobBannerVisible", false); }
void AdsGoogleAdmob::requestFullscreenBanner() { callActivityVoidMethod("requestGoogleAdmobBannerFullscreen"); }
void AdsGoogleAdmob::showFullscreenBanner() { callActivityVoidMethod("showGoogleAdmobBannerFullscreen"); }

}  // namespace zq
