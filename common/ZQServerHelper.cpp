/*
 * Sends the game's calls to one host object, chosen afresh on every call by activeHost(). Calls
 * without data go through perform() as a HostAction value; those with arguments or a result fetch
 * the host themselves and call its matching method. Both ways hold the host in a local shared
 * pointer, so it stays alive until the call returns although the mutex is no longer held. The one
 * piece of changeable state here is the desktop host pointer.
 */
#include "common/ZQServerHelper.h"

#include <climits>
#include <cstdlib>
#include <mutex>
#include <utility>

#include "common/HostCalls.h"
#include "common/JavaHost.h"

namespace zq {
namespace {

// Guards g_desktopHost alone and is held just while that pointer is swapped or copied, not while a
// host method runs, so a host that calls back into this class does not deadlock.
std::mutex g_desktopMutex;
std::shared_ptr<HostCalls> g_desktopHost;

// The Java host as a shared pointer that owns nothing: it lives for the process.
std::shared_ptr<HostCalls> javaHost() {
    // The empty deleter keeps the shared pointer from calling delete on an instance it does not
    // own. The static is initialised once even when several threads arrive together.
    static const std::shared_ptr<HostCalls> host(&JavaHost::instance(), [](HostCalls*) {});
    return host;
}

// `host` lives to the end of the if statement, so another thread replacing the desktop host
// meanwhile cannot destroy it under perform().
void perform(HostAction action) {
    if (auto host = ZQServerHelper::activeHost()) host->perform(action);
}

// strtoll skips leading blanks and stops at the first character that is no digit: "12ab" gives 12
// and text without a number gives 0. It saturates at the long long range, so even overlong digits
// reach the clamp below: "3000000000" becomes 2147483647.
long long parseSigned32(const std::string& text) {
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return value;
}

}  // namespace

void ZQServerHelper::setDesktopHost(std::shared_ptr<HostCalls> host) {
    // Declared outside the locked block so that the previous host, if this was its last owner, is
    // destroyed after the mutex is released; its destructor may then use this class without
    // deadlock.
    std::shared_ptr<HostCalls> old;
    {
        std::lock_guard<std::mutex> lock(g_desktopMutex);
        old = std::exchange(g_desktopHost, std::move(host));
    }
}

std::shared_ptr<HostCalls> ZQServerHelper::activeHost() {
    // Asked on each call, so the Java host takes over from the first call after it registers. The
    // desktop host stays stored meanwhile and is merely passed over.
    if (JavaHost::instance().isRegistered()) return javaHost();
    std::lock_guard<std::mutex> lock(g_desktopMutex);
    return g_desktopHost;
}

void ZQServerHelper::showShelf() { perform(HostAction::ShowShelf); }
void ZQServerHelper::hideShelf() { perform(HostAction::HideShelf); }
void ZQServerHelper::closeShelf() { perform(HostAction::CloseShelf); }
// A HostAction carries no argument, so the flag is turned into one of two actions.
void ZQServerHelper::setShelfOpenOnStart(bool open) {
    perform(open ? HostAction::ShelfOpenOnStart : HostAction::ShelfClosedOnStart);
}
void ZQServerHelper::setMenuSceneOpened(bool opened) { perform(opened ? HostAction::MenuOpened : HostAction::MenuClosed); }
void ZQServerHelper::exitGame() { perform(HostAction::ExitGame); }
void ZQServerHelper::openFeedBackDialog() { perform(HostAction::OpenFeedBackDialog); }
void ZQServerHelper::openMoreGames() { perform(HostAction::OpenMoreGames); }

void ZQServerHelper::showLeaderboard(ScoreMode mode) {
    switch (mode) {
        case ScoreModeSum: perform(HostAction::ShowLeaderboardSum); break;
        case ScoreModeTop: perform(HostAction::ShowLeaderboardTop); break;
        case ScoreModeLast: perform(HostAction::ShowLeaderboardLast); break;
        // Reached when a number outside the enum has been cast to ScoreMode.
        default: break;
    }
}

void ZQServerHelper::sendScore(std::string name, long score) {
    if (auto host = activeHost()) host->sendScore(name, score);
}
void ZQServerHelper::setMultitouchEnabled(bool enabled) {
    if (auto host = activeHost()) host->setMultitouchEnabled(enabled);
}
void ZQServerHelper::toast(std::string text) {
    if (auto host = activeHost()) host->toast(text);
}
void ZQServerHelper::openUrl(std::string url) {
    if (auto host = activeHost()) host->openUrl(url);
}
void ZQServerHelper::shareImage(std::string a, std::string b, std::string c) {
    if (auto host = activeHost()) host->shareImage(a, b, c);
}
void ZQServerHelper::copyFileToStorage(std::string a, std::string b) {
    if (auto host = activeHost()) host->copyFileToStorage(a, b);
}
void ZQServerHelper::openApplicationDetails(std::string a, std::string b) {
    if (auto host = activeHost()) host->openApplicationDetails(a, b);
}
void ZQServerHelper::openSMSApp(std::string text) {
    if (auto host = activeHost()) host->openSMSApp(text);
}
void ZQServerHelper::openEmailApp(std::string a, std::string b, std::string c) {
    if (auto host = activeHost()) host->openEmailApp(a, b, c);
}
// Both strings are this function's own copies, so they can be moved into the longer overload.
void ZQServerHelper::openEmailApp(std::string a, std::string b) { openEmailApp(std::move(a), std::move(b), ""); }
void ZQServerHelper::subscribeForNotifications(std::string id) {
    if (auto host = activeHost()) host->subscribeForNotifications(parseSigned32(id));
}
void ZQServerHelper::showAdMobBanner() { perform(HostAction::ShowAdMobBanner); }
void ZQServerHelper::hideAdMobBanner() { perform(HostAction::HideAdMobBanner); }
void ZQServerHelper::reloadAdMobBanner() { perform(HostAction::ReloadAdMobBanner); }
void ZQServerHelper::loadInterstitialAd() { perform(HostAction::LoadInterstitialAd); }
void ZQServerHelper::showInterstitialAd() { perform(HostAction::ShowInterstitialAd); }
void ZQServerHelper::showVundleAds() { perform(HostAction::ShowVundleAds); }
void ZQServerHelper::playAdditionalBackgroundMusic(std::string path, bool loop) {
    if (auto host = activeHost()) host->playAdditionalBackgroundMusic(path, loop);
}
void ZQServerHelper::stopAdditionalBackgroundMusic() { perform(HostAction::StopAdditionalBackgroundMusic); }
void ZQServerHelper::pauseAdditionalBackgroundMusic() { perform(HostAction::PauseAdditionalBackgroundMusic); }
void ZQServerHelper::resumeAdditionalBackgroundMusic() { perform(HostAction::ResumeAdditionalBackgroundMusic); }
void ZQServerHelper::setAdditionalBackgroundMusicVolume(float volume) {
    if (auto host = activeHost()) host->setAdditionalBackgroundMusicVolume(volume);
}
bool ZQServerHelper::isAdditionalBackgroundMusicPlaying() {
    auto host = activeHost();
    return host && host->isAdditionalBackgroundMusicPlaying();
}
// `method` is handed to the host unchanged, so the literals in the getters below are keys:
// altering one alters what the host is asked for.
std::string ZQServerHelper::getString(const char* method) {
    auto host = activeHost();
    return host ? host->getString(method) : std::string();
}
std::string ZQServerHelper::getAppVesion() { return getString("getAppVesion"); }
std::string ZQServerHelper::getDeviceName() { return getString("getDeviceName"); }
std::string ZQServerHelper::getOSVersion() { return getString("getOSVersion"); }
std::string ZQServerHelper::getLanguage() { return getString("getLanguage"); }
// Has a host method of its own instead of going through getString() with a name.
std::string ZQServerHelper::getDeviceId() {
    auto host = activeHost();
    return host ? host->getDeviceId() : std::string();
}
bool ZQServerHelper::hasLeaderboardScreen() {
    auto host = activeHost();
    return host && host->hasLeaderboardScreen();
}
void ZQServerHelper::openRateDialog(const std::string&) {}
void ZQServerHelper::openiTunesPage(const std::string&) {}

}  // namespace zq
