#pragma once
// Google AdMob advertisements, shown by the game activity. Stateless; calls do nothing
// until the game activity has registered.

namespace zq {

class AdsGoogleAdmob {
public:
    void showBanner();
    void hideBanner();
    void requestFullscreenBanner();
    void showFullscreenBanner();
};

}  // namespace zq
