#pragma once
// The host calls on a desktop, installed by the desktop program with
// zq::ZQServerHelper::setDesktopHost. What has a desktop meaning is done: exitGame flushes
// the store and ends the Stage (the program's loop then stops), toast shows the text on
// top of the running scene for about two seconds, and openUrl, openFeedBackDialog and
// openMoreGames open a page with the desktop's opener. Every other call logs one line,
// once per kind, and does nothing; getters answer false or empty.
//
// exitGame and toast touch the Stage: main thread only (as the game calls them).

#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "common/HostCalls.h"
#include "desktop/host/PageOpener.h"

namespace desktop {

class DesktopHost : public zq::HostCalls {
public:
    struct Pages {
        std::string feedback = "https://nineseats.example/feedback";
        std::string moreGames = "https://nineseats.example/games";
    };
    static const Pages kPages;

    explicit DesktopHost(std::string opener = "xdg-open");

    void perform(zq::HostAction action) override;
    void sendScore(const std::string& name, long long score) override;
    void setMultitouchEnabled(bool enabled) override;
    void toast(const std::string& text) override;
    void openUrl(const std::string& url) override;
    void shareImage(const std::string& a, const std::string& b, const std::string& c) override;
    void copyFileToStorage(const std::string& a, const std::string& b) override;
    void openApplicationDetails(const std::string& a, const std::string& b) override;
    void openSMSApp(const std::string& text) override;
    void openEmailApp(const std::string& a, const std::string& b, const std::string& c) override;
    void subscribeForNotifications(long long id) override;
    void playAdditionalBackgroundMusic(const std::string& path, bool loop) override;
    void setAdditionalBackgroundMusicVolume(float volume) override;
    bool isAdditionalBackgroundMusicPlaying() override;
    std::string getString(const char* method) override;
    std::string getDeviceId() override;

private:
    void exitGame();
    // Logs "<call>: not available on the desktop" the first time `call` is made.
    void unavailable(const std::string& call);

    PageOpener opener_;
    std::mutex mutex_;
    std::set<std::string> logged_;
};

}  // namespace desktop
