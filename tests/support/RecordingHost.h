#pragma once
// A desktop host for tests that records the host calls without arguments (the shelf,
// the menu's open state, exit) in order; installed through ZQServerHelper's seam for the
// fixture's life with RecordingHost::Installed.

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "common/HostCalls.h"
#include "common/ZQServerHelper.h"

class RecordingHost : public zq::HostCalls {
public:
    void perform(zq::HostAction action) override {
        std::lock_guard<std::mutex> lock(mutex_);
        actions_.push_back(action);
    }
    std::vector<zq::HostAction> actions() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return actions_;
    }
    void clear() {
        std::lock_guard<std::mutex> lock(mutex_);
        actions_.clear();
    }
    // Counts over the copy from actions() and takes no lock itself: std::mutex is not recursive,
    // so holding it here while calling actions() would deadlock.
    int count(zq::HostAction action) const {
        int n = 0;
        for (zq::HostAction a : actions()) n += a == action ? 1 : 0;
        return n;
    }

    void sendScore(const std::string&, long long) override {}
    void setMultitouchEnabled(bool) override {}
    void toast(const std::string&) override {}
    void openUrl(const std::string&) override {}
    void shareImage(const std::string&, const std::string&, const std::string&) override {}
    void copyFileToStorage(const std::string&, const std::string&) override {}
    void openApplicationDetails(const std::string&, const std::string&) override {}
    void openSMSApp(const std::string&) override {}
    void openEmailApp(const std::string&, const std::string&, const std::string&) override {}
    void subscribeForNotifications(long long) override {}
    void playAdditionalBackgroundMusic(const std::string&, bool) override {}
    void setAdditionalBackgroundMusicVolume(float) override {}
    bool isAdditionalBackgroundMusicPlaying() override { return false; }
    std::string getString(const char*) override { return {}; }
    std::string getDeviceId() override { return {}; }
    // As a phone's host by default; a test sets it false to play the desktop's part.
    bool hasLeaderboardScreen() override { return leaderboardScreen; }
    bool leaderboardScreen = true;

    // Installs a new recording host as the desktop host for its own life.
    class Installed {
    public:
        Installed() : host_(std::make_shared<RecordingHost>()) { zq::ZQServerHelper::setDesktopHost(host_); }
        // Sets no host rather than the one from before, so an inner Installed that ends leaves an
        // outer one uninstalled.
        ~Installed() { zq::ZQServerHelper::setDesktopHost(nullptr); }
        // A copy's destructor would remove the host while the original still lived.
        Installed(const Installed&) = delete;
        Installed& operator=(const Installed&) = delete;
        RecordingHost& operator*() const { return *host_; }
        RecordingHost* operator->() const { return host_.get(); }

    private:
        std::shared_ptr<RecordingHost> host_;
    };

private:
    // Mutable so that the const readers can lock it.
    mutable std::mutex mutex_;
    std::vector<zq::HostAction> actions_;
};
