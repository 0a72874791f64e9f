#pragma once
// The SDK's services object: authorisation, leaderboards and achievements for one
// activity. Made by its Builder; the authorisation callbacks it was built with are called
// on the SDK's own threads. Destroying it is counted (TestControls).

#include <atomic>
#include <functional>
#include <memory>

#include "platform/gpg/AchievementManager.h"
#include "platform/gpg/AndroidPlatformConfiguration.h"
#include "platform/gpg/LeaderboardManager.h"
#include "platform/gpg/Types.h"

namespace gpg {

class GameServices {
public:
    class Builder {
    public:
        using AuthActionStartedCallback = std::function<void(AuthOperation)>;
        using AuthActionFinishedCallback = std::function<void(AuthOperation, AuthStatus)>;

        Builder& SetDefaultOnLog(LogLevel level);
        Builder& SetOnAuthActionStarted(AuthActionStartedCallback callback);
        Builder& SetOnAuthActionFinished(AuthActionFinishedCallback callback);
        // Null when the configuration has no activity.
        std::unique_ptr<GameServices> Create(const AndroidPlatformConfiguration& configuration);

        LogLevel logLevel() const { return level_; }

    private:
        LogLevel level_ = LogLevel::WARNING;
        AuthActionStartedCallback started_;
        AuthActionFinishedCallback finished_;
    };

    ~GameServices();
    GameServices(const GameServices&) = delete;
    GameServices& operator=(const GameServices&) = delete;

    void StartAuthorizationUI();
    bool IsAuthorized() const { return authorized_.load(); }
    void SignOut();
    LeaderboardManager& Leaderboards() { return leaderboards_; }
    AchievementManager& Achievements() { return achievements_; }

    // Numbered from 1 in creation order.
    int serial() const { return serial_; }

    // For TestControls, with the stand-in's lock held.
    void setAuthorizedLocked(bool on) { authorized_.store(on); }
    Builder::AuthActionFinishedCallback authFinishedCallbackLocked() const { return finished_; }

private:
    GameServices(int serial, Builder::AuthActionStartedCallback started, Builder::AuthActionFinishedCallback finished);

    int serial_;
    Builder::AuthActionStartedCallback started_;
    Builder::AuthActionFinishedCallback finished_;
    std::atomic<bool> authorized_{false};
    LeaderboardManager leaderboards_;
    AchievementManager achievements_;
};

}  // namespace gpg
