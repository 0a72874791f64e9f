#pragma once
// The host calls on a desktop, installed by the desktop program with
// zq::ZQServerHelper::setDesktopHost. What has a desktop meaning is done: exitGame flushes
// the store and ends the Stage (the program's loop then stops), toast shows the text on
// top of the running scene for about two seconds, openUrl opens a page with the desktop's
// opener, and openFeedBackDialog and openMoreGames open the project's page (ProjectPage)
// with it, or, when there is no page or the opener cannot be started, say in a toast
// where to read about the game. The game shows its own leaderboard (no screen here).
// Every other call logs one line, once per kind, and does nothing; getters answer false
// or empty.
//
// exitGame, toast and the feedback and more-games calls (which may toast) touch the
// Stage: main thread only (as the game calls them).

#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "common/HostCalls.h"
#include "desktop/host/PageOpener.h"
#include "desktop/host/ProjectPage.h"

namespace desktop {

class DesktopHost : public zq::HostCalls {
public:
    // What the toasts say: with a page (its place follows) and without one.
    struct Texts {
        const char* pageAt = "About the game: ";
        const char* noPage = "About the game: README.md in the game's source folder";
    };
    static const Texts kTexts;

    // `page`: the project's page, none when there is none (see ProjectPage).
    explicit DesktopHost(std::string opener = "xdg-open",
                         std::optional<std::string> page = ProjectPage::configured());
    const std::optional<std::string>& page() const { return page_; }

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
    // False: the game shows its local leaderboard dialog.
    bool hasLeaderboardScreen() override { return false; }

private:
    void exitGame();
    // The project's page in the opener, or a toast that says where it is.
    void openProjectPage();
    // Logs "<call>: not available on the desktop" the first time `call` is made.
    void unavailable(const std::string& call);

    PageOpener opener_;
    const std::optional<std::string> page_;
    std::mutex mutex_;
    std::set<std::string> logged_;
};

}  // namespace desktop
