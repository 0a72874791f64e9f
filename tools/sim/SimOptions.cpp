/*
 * Turns the command line of the self-play program into a SimOptions, a request for help, or one
 * line saying what was wrong. parseSimOptions() takes names and values from the option reader and
 * checks each value on its own as it arrives. Once the line is used up it checks the options
 * against one another, since they may come in any order and an omitted one keeps its default. It
 * calls mixedStyles() only in that second part, when the number of seats is settled.
 */
#include "SimOptions.h"

#include <optional>
#include <sstream>

#include "cli/Numbers.h"
#include "cli/OptionReader.h"
#include "engine/PlayingStyle.h"

namespace sim {

namespace {

constexpr int kMinSeats = 2;
constexpr int kMaxSeats = 9;
constexpr unsigned long long kMaxHands = 1000000000000ULL;  // 10^12
constexpr unsigned long long kMaxChips = 1000000000000000ULL;  // 10^15, a stack or a blind

// The text is compared exactly, so "Fast" and "02" are refused, and `out` keeps its old value on
// failure.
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

// Splits a comma-separated list; empty items are kept, so they can be refused.
std::vector<std::string> splitList(const std::string& text) {
    std::vector<std::string> items;
    std::stringstream stream(text);
    std::string item;
    while (std::getline(stream, item, ',')) items.push_back(item);
    // getline gives nothing after a final comma: "tag,lag," would come back as two items, and this
    // adds the empty third one for the style check to see.
    if (!text.empty() && text.back() == ',') items.emplace_back();
    return items;
}

// Starts from a fresh result, so options read before the fault do not reach the caller: they are
// back at their defaults.
ParseResult error(const std::string& message) {
    ParseResult result;
    result.kind = ParseResult::ERROR;
    result.error = message;
    return result;
}

}  // namespace

// The ranges and defaults are spelled out by hand, so a change to the limits above, to the
// defaults in SimOptions or to the option list in parseSimOptions() has to be made in this text
// too.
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
           "  --styles LIST    the playing style of each seat, comma-separated, one per seat\n"
           "                   (classic, tag, lag, tight-passive, loose-passive, rock), or\n"
           "                   'mixed' for the non-Classic styles in turn (default: all classic)\n"
           "  --duplicate      play every deal once per seating of the styles: the same cards\n"
           "                   and button, the styles moved one seat on each time, every\n"
           "                   stack back at the start; --hands counts every seating's hand\n"
           "  --report FILE    also write the figures to FILE\n"
           "  --no-progress    no progress bar (it is drawn only when stderr is a terminal)\n"
           "  --any-cpu        let the system spread the threads over the CPUs; by default\n"
           "                   they stay on the CPU the program started on, batch-scheduled,\n"
           "                   since they take turns under the game lock and hand over\n"
           "                   faster on one CPU when a woken thread does not preempt\n"
           "  --history FILE   write every hand to FILE in the hand-history text format that\n"
           "                   trackers read, then read it back and check that each hand adds\n"
           "                   up and ends on the game's stacks (at most 100000 hands)\n"
           "  --help           this text\n"
           "\n"
           "A seat that has lost its whole stack is refilled to the starting stack before the\n"
           "next hand, so every hand is played by K seats; the refills are counted and taken\n"
           "into the chip check, which counts in 128 bits. A refill that would put more than\n"
           "2^64 - 1 chips in play (the game counts chips in 64 bits) ends the run.\n"
           "\n"
           "At the end it prints the hands played, hands per second, showdowns and fold wins,\n"
           "the largest pot, the refills and the chips of every seat; then per seat and per\n"
           "style the hands, VPIP, PFR, 3-bet, aggression factor, went-to-showdown (of flops\n"
           "seen), won-at-showdown and the result in big blinds per 100 hands with a 95%\n"
           "confidence interval, the table's flop and showdown shares, and each pair of\n"
           "styles' difference in big blinds per 100 hands with its interval.\n"
           "Exit status: 0 on success, 1 when chips were not conserved, a hand did not\n"
           "finish, the chips in play outgrew 64 bits or the history file could not be\n"
           "written or did not check, 2 for a bad command line.\n";
}

ParseResult parseSimOptions(const std::vector<std::string>& args) {
    ParseResult result;
    SimOptions& o = result.options;
    // Each name here needs its branch in the loop below, since a listed name without one would be
    // accepted and ignored. --help is not listed because the reader handles it before it looks at
    // the list.
    cli::OptionReader reader(args, {{"--hands", true}, {"--seats", true}, {"--speed", true}, {"--seed", true},
                                    {"--stack", true}, {"--big-blind", true}, {"--no-progress", false},
                                    {"--any-cpu", false}, {"--styles", true}, {"--duplicate", false},
                                    {"--report", true}, {"--history", true}});
    while (reader.next()) {
        // These refer to strings inside the reader that the following next() overwrites, so what
        // is kept is copied into `o`. An option given twice overwrites its earlier value: "--seats
        // 4 --seats 6" gives 6 seats.
        const std::string& name = reader.name();
        const std::string& value = reader.value();
        std::optional<unsigned long long> number;
        if (name == "--no-progress") {
            o.progress = false;
        } else if (name == "--any-cpu") {
            o.anyCpu = true;
        } else if (name == "--history") {
            if (value.empty()) return error("--history needs a file name");
            o.history = value;
        } else if (name == "--duplicate") {
            o.duplicate = true;
        } else if (name == "--styles") {
            o.styles = splitList(value);
            // The word stays in the list as its single item for now, because --seats may still
            // follow: in "--styles mixed --seats 4" the seat count is still 9 at this point.
            if (value == "mixed") continue;
            for (const std::string& style : o.styles) {
                if (!poker::PlayingStyles::find(style)) {
                    return error("--styles: unknown style '" + style +
                                 "' (classic, tag, lag, tight-passive, loose-passive, rock or mixed)");
                }
            }
        } else if (name == "--report") {
            if (value.empty()) return error("--report needs a file name");
            o.reportPath = value;
        } else if (name == "--hands") {
            // The assignment is also the test: `number` is empty when the text is refused, so it
            // is dereferenced only past the return.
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
    // The loop ends alike at the end of the line, on help and on a fault, so these are told apart
    // before the options are used. Help returns ahead of the checks below: "--styles tag --help"
    // gives HELP although one style does not fill nine seats.
    if (reader.failed()) return error(reader.error());
    if (reader.wantsHelp()) {
        result.kind = ParseResult::HELP;
        return result;
    }
    if (!o.history.empty() && o.duplicate) return error("--history does not go with --duplicate");
    if (!o.history.empty() && o.hands > kMaxHistoryHands) {
        return error("--history keeps at most " + std::to_string(kMaxHistoryHands) + " hands, not " +
                     std::to_string(o.hands) + " (--hands)");
    }
    // Has to come before the count check, which would otherwise compare the single word "mixed"
    // with the number of seats.
    if (o.styles.size() == 1 && o.styles.front() == "mixed") o.styles = mixedStyles(o.seats);
    // A list of the wrong length is refused, not repeated or cut: "--styles tag,lag" without
    // --seats gives 2 styles for the default 9 seats.
    if (!o.styles.empty() && static_cast<int>(o.styles.size()) != o.seats) {
        return error("--styles names " + std::to_string(o.styles.size()) + " styles for " + std::to_string(o.seats) +
                     " seats (--seats): give one per seat, or 'mixed'");
    }
    // Equal amounts pass. The default blind counts too, so "--stack 50" alone is refused against a
    // big blind of 100.
    if (o.bigBlind > o.stack) {
        return error("--big-blind " + std::to_string(o.bigBlind) + " is larger than the starting stack " +
                     std::to_string(o.stack) + " (--stack): every hand would be all in on the blinds");
    }
    return result;
}

// Seat 0 takes entry 1, and the remainder by the number of other entries wraps round: with five of
// them seat 4 takes entry 5 and seat 5 takes entry 1 again. The table must hold at least two
// entries, or the remainder would be a division by zero.
std::vector<std::string> mixedStyles(int seats) {
    std::vector<std::string> keys;
    const auto& all = poker::PlayingStyles::all();
    for (int seat = 0; seat < seats; ++seat) {
        // Classic is the table's first entry; the mixed seats take the others in turn.
        keys.emplace_back(all[1 + static_cast<size_t>(seat) % (all.size() - 1)].key);
    }
    return keys;
}

}  // namespace sim
