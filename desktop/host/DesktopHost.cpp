/*
 * Serves the host calls that mean something on a desktop and logs the rest. perform() sorts the
 * actions that come as a bare enum value into exit, project page or unavailable(); the overrides
 * with no desktop counterpart drop their arguments and go to unavailable() too. Pages leave
 * through opener_, messages through ToastNode.
 */
#include "desktop/host/DesktopHost.h"

#include "common/JavaHost.h"
#include "desktop/host/ToastNode.h"
#include "stage/base/Log.h"
#include "stage/scene/Stage.h"
#include "stage/services/Store.h"

namespace desktop {

const DesktopHost::Texts DesktopHost::kTexts{};

DesktopHost::DesktopHost(std::string opener, std::optional<std::string> page)
    : opener_(std::move(opener)), page_(std::move(page)) {}

void DesktopHost::perform(zq::HostAction action) {
    switch (action) {
        case zq::HostAction::ExitGame: exitGame(); return;
        case zq::HostAction::OpenFeedBackDialog:
        case zq::HostAction::OpenMoreGames: openProjectPage(); return;
        default: {
            // A null name must not reach the std::string parameter. Actions without a name share
            // "host call", so only the first of them is logged.
            const char* method = zq::JavaHost::methodName(action);
            unavailable(method ? method : "host call");
            return;
        }
    }
}

void DesktopHost::exitGame() {
    // Flushed before end(), while the program's loop is still running.
    stage::Store::shared().flush();
    stage::Stage::instance().end();
}

void DesktopHost::openProjectPage() {
    if (!page_) {
        toast(kTexts.noPage);
        return;
    }
    // The result tells only whether the opener started; a page it then fails to show brings no
    // toast.
    if (!opener_.open(*page_)) toast(kTexts.pageAt + *page_);
}

void DesktopHost::toast(const std::string& text) { ToastNode::show(text); }

void DesktopHost::openUrl(const std::string& url) { opener_.open(url); }

void DesktopHost::unavailable(const std::string& call) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // insert() reports false for a name already in the set, so a call repeated every frame
        // logs once. The lock ends with this block, before the log line is written.
        if (!logged_.insert(call).second) return;
    }
    stage::log("desktop host: %s is not available on the desktop", call.c_str());
}

void DesktopHost::sendScore(const std::string&, long long) { unavailable("sendScore"); }
void DesktopHost::setMultitouchEnabled(bool) { unavailable("setMultitouchEnabled"); }
void DesktopHost::shareImage(const std::string&, const std::string&, const std::string&) { unavailable("shareImage"); }
void DesktopHost::copyFileToStorage(const std::string&, const std::string&) { unavailable("copyFileToStorage"); }
void DesktopHost::openApplicationDetails(const std::string&, const std::string&) {
    unavailable("openApplicationDetails");
}
void DesktopHost::openSMSApp(const std::string&) { unavailable("openSMSApp"); }
void DesktopHost::openEmailApp(const std::string&, const std::string&, const std::string&) { unavailable("openEmailApp"); }
void DesktopHost::subscribeForNotifications(long long) { unavailable("subscribeForNotifications"); }
void DesktopHost::playAdditionalBackgroundMusic(const std::string&, bool) {
    unavailable("playAdditionalBackgroundMusic");
}
void DesktopHost::setAdditionalBackgroundMusicVolume(float) { unavailable("setAdditionalBackgroundMusicVolume"); }
bool DesktopHost::isAdditionalBackgroundMusicPlaying() {
    unavailable("isAdditionalBackgroundMusicPlaying");
    return false;
}
// Each method name is its own entry in the set, so two different getters log two lines.
std::string DesktopHost::getString(const char* method) {
    unavailable(method ? method : "getString");
    return {};
}
std::string DesktopHost::getDeviceId() {
    unavailable("getDeviceId");
    return {};
}

}  // namespace desktop
