#include "SimOptions.h"

#include <optional>

#include "cli/Numbers.h"
#include "cli/OptionReader.h"

namespace sim {

namespace {

constexpr int kMinSeats = 2;
constexpr int kMaxSeats = 9;
constexpr unsigned long long kMaxHands = 1000000000000ULL;  // 10^12
constexpr unsigned long long kMaxChips = 1000000000000000ULL;  // 10^15, a stack or a blind

bool parseSpeed(const std::string& text, GameSpeed& out) {
    if (text == "slow" || text == "0") {
        out = GAME_SPEED_SLOW;
    } else if (text == "normal" || text == "1") {
        out = GAME_SPEED_NORMAL;
    } else if (text == "fast" || text == "2") {
        out = GAME_SPEED_FAST;
    } else {
        return false;
    }
    return true;
}

ParseResult error(const std::string& message) {
    ParseResult result;
    result.kind = ParseResult::ERROR;
    result.error = message;
    return result;
}

}  // namespace

std::string simUsage() {
    return "Usage: nineseats-sim [options]\n"
           "Plays hands of no-limit hold'em among computer seats with the game's own rules,\n"
           "seats, turn threads and betting policy, without think times, and checks after\n"
           "every hand that no chip was made or lost.\n"
           "\n"
           "Options:\n"
           "  --hands N        hands to play, 1 to 10^12 (default 10000)\n"
           "  --seats K        computer seats at the table, 2 to 9 (default 9)\n"
           "  --speed S        game speed: slow, normal or fast, or 0, 1, 2 (default fast);\n"
           "                   slow adds the hand-potential estimate to every decision\n"
           "                   after the flop\n"
           "  --seed N         seed of the random sequence (srand48, its low 32 bits count);\n"
           "                   the same seed and options play the same hands (default 1)\n"
           "  --stack CHIPS    starting stack of every seat (default 10000)\n"
           "  --big-blind CHIPS  big blind, from 2 to the starting stack (default 100); the\n"
           "                   small blind is half\n"
           "  --no-progress    no progress bar (it is drawn only when stderr is a terminal)\n"
           "  --any-cpu        let the system spread the threads over the CPUs; by default\n"
           "                   they stay on the CPU the program started on, batch-scheduled,\n"
           "                   since they take turns under the game lock and hand over\n"
           "                   faster on one CPU when a woken thread does not preempt\n"
           "  --help           this text\n"
           "\n"
           "A seat that has lost its whole stack is refilled to the starting stack before the\n"
           "next hand, so every hand is played by K seats; the refills are counted and taken\n"
           "into the chip check, which counts in 128 bits. A refill that would put more than\n"
           "2^64 - 1 chips in play (the game counts chips in 64 bits) ends the run.\n"
           "\n"
           "At the end it prints the hands played, hands per second, showdowns and fold wins,\n"
           "the largest pot, the refills and the chips of every seat.\n"
           "Exit status: 0 on success, 1 when chips were not conserved, a hand did not\n"
           "finish or the chips in play outgrew 64 bits, 2 for a bad command line.\n";
}

ParseResult parseSimOptions(const std::vector<std::string>& args) {
    ParseResult result;
    SimOptions& o = result.options;
    cli::OptionReader reader(args, {{"--hands", true}, {"--seats", true}, {"--speed", true}, {"--seed", true},
                                    {"--stack", true}, {"--big-blind", true}, {"--no-progress", false},
                                    {"--any-cpu", false}});
    while (reader.next()) {
        const std::string& name = reader.name();
        const std::string& value = reader.value();
        std::optional<unsigned long long> number;
        if (name == "--no-progress") {
            o.progress = false;
        } else if (name == "--any-cpu") {
            o.anyCpu = true;
        } else if (name == "--hands") {
            if (!(number = cli::wholeNumber(value, 1, kMaxHands))) {
                return error("--hands needs a whole number from 1 to 10^12, not '" + value + "'");
            }
            o.hands = static_cast<long long>(*number);
        } else if (name == "--seats") {
            if (!(number = cli::wholeNumber(value, kMinSeats, kMaxSeats))) {
                return error("--seats needs a number from 2 to 9, not '" + value + "'");
            }
            o.seats = static_cast<int>(*number);
        } else if (name == "--speed") {
            if (!parseSpeed(value, o.speed)) return error("--speed needs slow, normal or fast, not '" + value + "'");
        } else if (name == "--seed") {
            if (!(number = cli::wholeNumber(value, 0, ~0ULL))) {
                return error("--seed needs a whole number, not '" + value + "'");
            }
            o.seed = *number;
        } else if (name == "--stack") {
            // Nine stacks of at most 10^15 start far below 2^64; refills may add up to more,
            // which the table stops at (SimTable).
            if (!(number = cli::wholeNumber(value, 1, kMaxChips))) {
                return error("--stack needs a number of chips from 1 to 10^15, not '" + value + "'");
            }
            o.stack = *number;
        } else if (name == "--big-blind") {
            if (!(number = cli::wholeNumber(value, 2, kMaxChips))) {
                return error("--big-blind needs a number of chips from 2 to 10^15, not '" + value + "'");
            }
            o.bigBlind = *number;
        }
    }
    if (reader.failed()) return error(reader.error());
    if (reader.wantsHelp()) {
        result.kind = ParseResult::HELP;
        return result;
    }
    if (o.bigBlind > o.stack) {
        return error("--big-blind " + std::to_string(o.bigBlind) + " is larger than the starting stack " +
                     std::to_string(o.stack) + " (--stack): every hand would be all in on the blinds");
    }
    return result;
}

}  // namespace sim
