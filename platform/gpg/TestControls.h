#pragma once
// Controls and records of the game-services SDK stand-in, for tests: finish a sign-in or
// sign-out as the SDK would (on a thread of its own), set the scores it answers with,
// make a board's summary fetch fail or hold fetches back, and read back what the code
// under test asked of it. Every operation is thread-safe.

#include <cstdint>
#include <string>
#include <vector>

namespace gpg {

class TestControls {
public:
    // One score submission: which services object (its serial, from 1), board, value.
    struct Submission {
        int services = 0;
        std::string board;
        std::uint64_t value = 0;
        bool operator==(const Submission&) const = default;
    };

    TestControls() = delete;

    // Forgets every score, record and held fetch (counters of objects and load hooks stay:
    // they describe the process).
    static void reset();

    // Calls the newest live services object's authorisation-finished callback on another
    // thread (joined before returning); a successful sign-in also makes it authorised and a
    // sign-out not. False when no services object is alive.
    static bool completeSignIn(bool success);
    static bool completeSignOut();

    static void setCurrentScore(const std::string& board, std::uint64_t value);
    // Summary fetches of `board` answer with an error status from now on.
    static void failSummaryFetch(const std::string& board);
    // While on, summary fetches wait until deliverHeldFetches (which runs them on another
    // thread, joined before returning).
    static void holdFetches(bool on);
    static int deliverHeldFetches();

    static std::vector<Submission> submissions();
    static std::vector<std::string> unlocked();
    // Life-cycle calls forwarded to the SDK, as "<event>" names in order.
    static std::vector<std::string> lifecycle();
    static int servicesCreated();
    static int servicesDestroyed();
    static int servicesAlive();
    static int loadHooks();
    static int authorizationScreens();
    static int leaderboardScreens();
    static int achievementScreens();
};

}  // namespace gpg
