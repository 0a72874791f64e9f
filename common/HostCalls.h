#pragma once
// What the game asks of the program that hosts it: the Java host on a phone (JavaHost),
// or the desktop program's own host. ZQServerHelper picks one per call: the Java host
// once it has registered, else the installed desktop host, else none (nothing happens).
// Implementations may be called from any thread.

#include <string>

namespace zq {

// The host's calls without arguments.
enum class HostAction {
    ShowShelf,
    HideShelf,
    CloseShelf,
    ShelfOpenOnStart,
    ShelfClosedOnStart,
    MenuOpened,
    MenuClosed,
    ExitGame,
    OpenFeedBackDialog,
    OpenMoreGames,
    ShowLeaderboardSum,
    ShowLeaderboardTop,
    ShowLeaderboardLast,
    ShowAdMobBanner,
    HideAdMobBanner,
    ReloadAdMobBanner,
    LoadInterstitialAd,
    ShowInterstitialAd,
    ShowVundleAds,
    StopAdditionalBackgroundMusic,
    PauseAdditionalBackgroundMusic,
    ResumeAdditionalBackgroundMusic,
};

class HostCalls {
public:
    virtual ~HostCalls() = default;

    virtual void perform(HostAction action) = 0;
    virtual void sendScore(const std::string& name, long long score) = 0;
    virtual void setMultitouchEnabled(bool enabled) = 0;
    virtual void toast(const std::string& text) = 0;
    virtual void openUrl(const std::string& url) = 0;
    virtual void shareImage(const std::string& a, const std::string& b, const std::string& c) = 0;
    virtual void copyFileToStorage(const std::string& a, const std::string& b) = 0;
    virtual void openApplicationDetails(const std::string& a, const std::string& b) = 0;
    virtual void openSMSApp(const std::string& text) = 0;
    virtual void openEmailApp(const std::string& a, const std::string& b, const std::string& c) = 0;
    virtual void subscribeForNotifications(long long id) = 0;
    virtual void playAdditionalBackgroundMusic(const std::string& path, bool loop) = 0;
    virtual void setAdditionalBackgroundMusicVolume(float volume) = 0;
    virtual bool isAdditionalBackgroundMusicPlaying() = 0;
    // The text a host getter (by Java method name) answers; empty when it has none.
    virtual std::string getString(const char* method) = 0;
    virtual std::string getDeviceId() = 0;
    // True when the host shows leaderboards on a screen of its own (the phone's game
    // services); the game then asks for it with showLeaderboard. A host without one (the
    // desktop) answers false and the game shows its local board instead.
    virtual bool hasLeaderboardScreen() = 0;
};

}  // namespace zq
