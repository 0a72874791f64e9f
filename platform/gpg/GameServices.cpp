/*
 * Creates services objects and keeps them listed in the process-wide state from Create until their
 * destructor, which is how TestControls finds the newest one. Starting a sign-in only counts the
 * screen and reports the start; the authorised flag and the finished callback are driven from
 * TestControls.
 */
#include "platform/gpg/GameServices.h"

#include <algorithm>
#include <utility>

#include "platform/gpg/StandInState.h"

namespace gpg {

GameServices::Builder& GameServices::Builder::SetDefaultOnLog(LogLevel level) {
    level_ = level;
    return *this;
}

GameServices::Builder& GameServices::Builder::SetOnAuthActionStarted(AuthActionStartedCallback callback) {
    started_ = std::move(callback);
    return *this;
}

GameServices::Builder& GameServices::Builder::SetOnAuthActionFinished(AuthActionFinishedCallback callback) {
    finished_ = std::move(callback);
    return *this;
}

std::unique_ptr<GameServices> GameServices::Builder::Create(const AndroidPlatformConfiguration& configuration) {
    if (!configuration.Valid()) return nullptr;
    StandInState& s = standIn();
    std::lock_guard<std::mutex> lock(s.mutex);
    // The serial is the raised count, so the first object gets 1. The callbacks are copied, which
    // lets one Builder create several objects.
    std::unique_ptr<GameServices> services(new GameServices(++s.created, started_, finished_));
    s.alive.push_back(services.get());
    return services;
}

GameServices::GameServices(int serial, Builder::AuthActionStartedCallback started,
                           Builder::AuthActionFinishedCallback finished)
    : serial_(serial), started_(std::move(started)), finished_(std::move(finished)), leaderboards_(serial) {}

GameServices::~GameServices() {
    StandInState& s = standIn();
    // Takes the shared lock, so a services object must not be destroyed by code already holding
    // it.
    std::lock_guard<std::mutex> lock(s.mutex);
    s.alive.erase(std::remove(s.alive.begin(), s.alive.end(), this), s.alive.end());
    ++s.destroyed;
}

void GameServices::StartAuthorizationUI() {
    {
        std::lock_guard<std::mutex> lock(standIn().mutex);
        ++standIn().authorizationScreens;
    }
    if (started_) started_(AuthOperation::SIGN_IN);
}

void GameServices::SignOut() {
    // Inside this callback IsAuthorized() still gives the old answer, as the flag is cleared
    // afterwards.
    if (started_) started_(AuthOperation::SIGN_OUT);
    authorized_.store(false);
}

}  // namespace gpg
