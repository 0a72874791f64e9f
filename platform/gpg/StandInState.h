#pragma once
// What the stand-in SDK remembers for the whole process: the scores it holds, what was
// submitted, unlocked and forwarded, the services objects alive, and the summary fetches
// held back by a test. Internal to platform/gpg; tests reach it through TestControls.

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/gpg/TestControls.h"
#include "platform/gpg/Types.h"

namespace gpg {

class GameServices;

struct StandInState {
    std::mutex mutex;
    std::map<std::string, std::uint64_t> scores;  // the current player's all-time scores
    std::set<std::string> failingBoards;
    std::vector<TestControls::Submission> submissions;
    std::vector<std::string> unlocked;
    std::vector<std::string> lifecycle;
    int created = 0;
    int destroyed = 0;
    int loadHooks = 0;
    int authorizationScreens = 0;
    int leaderboardScreens = 0;
    int achievementScreens = 0;
    bool holdFetches = false;
    std::vector<std::function<void()>> heldFetches;
    std::vector<GameServices*> alive;  // creation order
};

// The one state of the process.
StandInState& standIn();

}  // namespace gpg
