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
    // The playing style of each seat by its key or name (PlayingStyle), one per seat;
    // empty: every seat plays Classic.
    std::vector<std::string> styles;
    bool duplicate = false;  // every deal is played once per seating of the styles
    std::string reportPath;  // where to write the figures as a report too; empty: nowhere
    std::string history;   // a file to write the hands to in the hand-history format; empty: none
};

// The seating `--styles mixed` gives: each of the non-Classic styles in turn.
std::vector<std::string> mixedStyles(int seats);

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
