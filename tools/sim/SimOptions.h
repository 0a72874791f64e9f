#pragma once
// The command line of nineseats-sim.

#include <string>
#include <vector>

#include "profile/GameSpeed.h"

namespace sim {

struct SimOptions {
    long long hands = 10000;
    int seats = 9;
    GameSpeed speed = GAME_SPEED_FAST;
    unsigned long long seed = 1;
    unsigned long long stack = 10000;
    unsigned long long bigBlind = 100;
    bool progress = true;  // drawn only when stderr is a terminal
    bool anyCpu = false;   // let the system place the threads instead of keeping them on one CPU
    std::string history;   // a file to write the hands to in the hand-history format; empty: none
};

// The outcome of reading the command line.
struct ParseResult {
    enum Kind { RUN, HELP, ERROR };
    Kind kind = RUN;
    SimOptions options;
    std::string error;  // for ERROR: what was wrong, one line
};

// The most hands --history keeps (every hand stays in memory until the file is written).
inline constexpr long long kMaxHistoryHands = 100000;

ParseResult parseSimOptions(const std::vector<std::string>& args);

// The --help text.
std::string simUsage();

}  // namespace sim
