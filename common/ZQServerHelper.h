#pragma once
// The game's calls to the program that hosts it: the shelf panel, store and feedback
// pages, leaderboard screens and score submission, ads, toasts, sharing, a second music
// player and device facts. Each call goes to the Java host once the host activity has
// registered (initServerHelper), else to the desktop host the desktop program installed,
// else nowhere: then it does nothing and getters answer false or empty. Nothing is
// reported back. Any thread may call.

#include <memory>
#include <string>

namespace zq {

class HostCalls;

// Which leaderboard screen showLeaderboard opens.
enum ScoreMode { ScoreModeSum = 0, ScoreModeTop = 1, ScoreModeLast = 2 };

class ZQServerHelper {
public:
    ZQServerHelper() = delete;

    // The host used while no Java host has registered; null removes it. Shared, so a call
    // under way keeps the old host alive while another thread replaces it.
    static void setDesktopHost(std::shared_ptr<HostCalls> host);

    static void showShelf();
    static void hideShelf();
    static void closeShelf();
    static void setShelfOpenOnStart(bool open);
    static void setMenuSceneOpened(bool opened);
    static void exitGame();
    static void openFeedBackDialog();
    static void openMoreGames();
    // Modes other than the three ScoreModes call nothing.
    static void showLeaderboard(ScoreMode mode);
    static void sendScore(std::string name, long score);
    static void setMultitouchEnabled(bool enabled);
    static void toast(std::string text);
    static void openUrl(std::string url);
    static void shareImage(std::string a, std::string b, std::string c);
    static void copyFileToStorage(std::string a, std::string b);
    static void openApplicationDetails(std::string a, std::string b);
    static void openSMSApp(std::string text);
    static void openEmailApp(std::string a, std::string b, std::string c);
    static void openEmailApp(std::string a, std::string b);
    // `id` is decimal text, read as a signed 32-bit number (saturated at its range).
    static void subscribeForNotifications(std::string id);
    static void showAdMobBanner();
    static void hideAdMobBanner();
    static void reloadAdMobBanner();
    static void loadInterstitialAd();
    static void showInterstitialAd();
    static void showVundleAds();
    static void playAdditionalBackgroundMusic(std::string path, bool loop);
    static void stopAdditionalBackgroundMusic();
    static void pauseAdditionalBackgroundMusic();
    static void resumeAdditionalBackgroundMusic();
    static void setAdditionalBackgroundMusicVolume(float volume);
    static bool isAdditionalBackgroundMusicPlaying();
    static std::string getString(const char* method);
    static std::string getAppVesion();
    static std::string getDeviceName();
    static std::string getOSVersion();
    static std::string getLanguage();
    static std::string getDeviceId();
    // Whether the host has a leaderboard screen of its own; false without a host.
    static bool hasLeaderboardScreen();
    // Nothing on this platform.
    static void openRateDialog(const std::string& appId);
    static void openiTunesPage(const std::string& appId);

    // The host calls go to now: the Java host, the desktop host, or null.
    static std::shared_ptr<HostCalls> activeHost();
};

}  // namespace zq
