#pragma once
// Amazon advertisements, shown by the game activity. Stateless; calls do nothing until
// the game activity has registered.

#include <string>

namespace zq {

class AdsAmazon {
public:
    void showBanner();
    void hideBanner();
    void showFullscreenBanner();
    void testKey(const std::string& key);
};

}  // namespace zq
