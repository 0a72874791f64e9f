/*
 * Holds the one shared state and lets tests steer and read it. Setters change what later SDK calls
 * answer, while completions and held fetches run callbacks on a fresh thread that is joined before
 * returning. Whatever a callback needs is first taken out under the lock, and the lock is released
 * before the thread starts, so callbacks can use the SDK freely.
 */
#include "platform/gpg/TestControls.h"

#include <thread>

#include "platform/gpg/GameServices.h"
#include "platform/gpg/StandInState.h"

namespace gpg {

StandInState& standIn() {
    // Built on the first call, so it is ready even for callers in other files' static
    // initialisers.
    static StandInState state;
    return state;
}

namespace {

// Runs the newest live services object's callback for `operation` on a thread of its own.
bool finishAuthorization(AuthOperation operation, AuthStatus status) {
    StandInState& s = standIn();
    GameServices::Builder::AuthActionFinishedCallback callback;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        if (s.alive.empty()) return false;
        GameServices* services = s.alive.back();
        // A failed sign-in also clears the flag, even if the object was authorised before.
        services->setAuthorizedLocked(operation == AuthOperation::SIGN_IN && IsSuccess(status));
        // A copy, because the callback runs after the lock is gone.
        callback = services->authFinishedCallbackLocked();
    }
    // Capturing locals by reference works only because join() comes before they go out of scope.
    std::thread sdk([&] {
        if (callback) callback(operation, status);
    });
    sdk.join();
    return true;
}

// Takes a reference so that the read itself happens under the lock: the returned copy is made
// before the guard is released.
template <typename T>
T copyLocked(const T& value) {
    std::lock_guard<std::mutex> lock(standIn().mutex);
    return value;
}

}  // namespace

void TestControls::reset() {
    StandInState& s = standIn();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.scores.clear();
    s.failingBoards.clear();
    s.submissions.clear();
    s.unlocked.clear();
    s.lifecycle.clear();
    s.authorizationScreens = s.leaderboardScreens = s.achievementScreens = 0;
    s.holdFetches = false;
    s.heldFetches.clear();
}

bool TestControls::completeSignIn(bool success) {
    return finishAuthorization(AuthOperation::SIGN_IN, success ? AuthStatus::VALID : AuthStatus::ERROR_NOT_AUTHORIZED);
}

bool TestControls::completeSignOut() { return finishAuthorization(AuthOperation::SIGN_OUT, AuthStatus::VALID); }

void TestControls::setCurrentScore(const std::string& board, std::uint64_t value) {
    std::lock_guard<std::mutex> lock(standIn().mutex);
    standIn().scores[board] = value;
}

void TestControls::failSummaryFetch(const std::string& board) {
    std::lock_guard<std::mutex> lock(standIn().mutex);
    // Stays in force until reset(); setting a score for the board does not lift it.
    standIn().failingBoards.insert(board);
}

void TestControls::holdFetches(bool on) {
    std::lock_guard<std::mutex> lock(standIn().mutex);
    // Switching this off does not deliver fetches already held; they wait for
    // deliverHeldFetches().
    standIn().holdFetches = on;
}

int TestControls::deliverHeldFetches() {
    std::vector<std::function<void()>> held;
    {
        std::lock_guard<std::mutex> lock(standIn().mutex);
        // Swapping empties the shared list first, so a callback that fetches while holding is on
        // adds to the next delivery instead of the list being walked here.
        held.swap(standIn().heldFetches);
    }
    std::thread sdk([&] {
        for (auto& fetch : held) fetch();
    });
    sdk.join();
    // Counts fetches with an empty callback too.
    return static_cast<int>(held.size());
}

std::vector<TestControls::Submission> TestControls::submissions() { return copyLocked(standIn().submissions); }
std::vector<std::string> TestControls::unlocked() { return copyLocked(standIn().unlocked); }
std::vector<std::string> TestControls::lifecycle() { return copyLocked(standIn().lifecycle); }
int TestControls::servicesCreated() { return copyLocked(standIn().created); }
int TestControls::servicesDestroyed() { return copyLocked(standIn().destroyed); }
int TestControls::servicesAlive() {
    std::lock_guard<std::mutex> lock(standIn().mutex);
    return static_cast<int>(standIn().alive.size());
}
int TestControls::loadHooks() { return copyLocked(standIn().loadHooks); }
int TestControls::authorizationScreens() { return copyLocked(standIn().authorizationScreens); }
int TestControls::leaderboardScreens() { return copyLocked(standIn().leaderboardScreens); }
int TestControls::achievementScreens() { return copyLocked(standIn().achievementScreens); }

}  // namespace gpg
