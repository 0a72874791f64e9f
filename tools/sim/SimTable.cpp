#include "SimTable.h"

#include <sched.h>

#include <algorithm>
#include <cstdio>

#include "engine/BaseThread.h"
#include "engine/Game.h"
#include "engine/Player.h"
#include "engine/PlayingStyle.h"
#include "profile/PlayerInfo.h"

namespace sim {

namespace {

// A hand that has not ended after this long is stuck (slow-speed decisions take
// milliseconds, and there are no think times).
constexpr std::chrono::seconds kHandDeadline{120};
// How long the loop yields to a deciding seat before it sleeps: a fast decision takes a few
// microseconds; a slow-speed one can take milliseconds, and is slept through.
constexpr std::chrono::microseconds kYieldToSeat{100};
// Passes of the scheduler between two looks at the clock.
constexpr int kPassesPerClockCheck = 4096;

// The most chips the game can have in play: its pots and stacks are 64-bit.
constexpr ChipTotal kMostChipsInPlay = ~0ULL;

poker::TableSession::Options sessionOptions(const SimOptions& options) {
    poker::TableSession::Options table;
    table.roster = false;
    table.bigBlind = options.bigBlind;
    const GameSpeed speed = options.speed;
    table.speed = [speed] { return speed; };
    // Every seat plays the style its profile names.
    table.opponents = poker::OPPONENTS_MIXED;
    return table;
}

}  // namespace

std::string formatTotal(ChipTotal total) {
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(total % 10)));
        total /= 10;
    } while (total != 0);
    return digits;
}

SimTable::SimTable(const SimOptions& options, const std::vector<const poker::PlayingStyle*>& styles)
    : options_(options), session_(view_, sessionOptions(options), scheduler_) {
    // Computer seats answer as soon as they have decided.
    session_.setNoHumanMode(true);
    session_.addObserver(*this);
    for (int id = 0; id < options.seats; ++id) {
        poker::PlayerInfo seat;
        seat.id = id + 1;
        seat.ai = true;
        seat.name = "seat " + std::to_string(id);
        seat.cash = options.stack;
        const size_t index = static_cast<size_t>(id);
        seat.style = index < styles.size() && styles[index] ? styles[index]->name : poker::PlayingStyles::classic().name;
        session_.seatPlayer(id, seat);
    }
    expectedChips_ = static_cast<ChipTotal>(options.stack) * static_cast<ChipTotal>(options.seats);
}

SimTable::~SimTable() {
    session_.removeObserver(*this);
}

void SimTable::keepThreadsOnThisCpu() {
    // Batch scheduling: a thread woken by another does not preempt it, so a seat's worker
    // that announces runs on to its own wait before the main thread takes the CPU back
    // (two switches a turn instead of three or four).
    sched_param batch{};
    batch.sched_priority = 0;
    if (sched_setscheduler(0, SCHED_BATCH, &batch) != 0) std::perror("nineseats-sim: sched_setscheduler");
    const int cpu = sched_getcpu();
    if (cpu < 0) return;
    // The caller waits for a seat by yielding to it, not by sleeping (see BaseThread).
    poker::BaseThread::setSpinBeforeSleep(kYieldToSeat);
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(cpu, &set);
    if (sched_setaffinity(0, sizeof set, &set) != 0) std::perror("nineseats-sim: sched_setaffinity");
}

bool SimTable::refillBustedSeats() {
    for (int seat : session_.seatNumbers()) {
        if (session_.stackOf(seat) != 0) continue;
        if (expectedChips_ + options_.stack > kMostChipsInPlay) {
            error_ = "before hand " + std::to_string(handsPlayed_ + 1) + ": refilling seat " + std::to_string(seat) +
                     " would put " + formatTotal(expectedChips_ + options_.stack) +
                     " chips in play, more than the game's 64-bit chip counts hold (2^64 - 1)";
            return false;
        }
        session_.refillSeat(seat, options_.stack);
        expectedChips_ += options_.stack;
        ++refills_;
    }
    return true;
}

bool SimTable::playHand() {
    if (!refillBustedSeats()) return false;
    handOver_ = false;
    handPaid_ = 0;
    if (!session_.dealNextHand()) {
        error_ = "hand " + std::to_string(handsPlayed_ + 1) + ": no cards were dealt";
        return false;
    }
    session_.startTurns();

    const auto deadline = std::chrono::steady_clock::now() + kHandDeadline;
    int passes = 0;
    while (!handOver_) {
        scheduler_.update(0.0f);
        if (handOver_) break;
        if (session_.humanTurn()) {
            // Only computer seats sit here; a human turn would never be answered.
            error_ = "the game asked a human seat to act";
            return false;
        }
        // A seat may be thinking: sleep until its worker has announced and let go of the lock.
        bool settled = true;
        if (poker::Game* game = session_.game()) {
            for (poker::Player* seat : game->players) settled = settled && seat->waitUntilIdle(deadline);
        }
        if (!settled || (++passes % kPassesPerClockCheck == 0 && std::chrono::steady_clock::now() > deadline)) {
            error_ = "hand " + std::to_string(handsPlayed_ + 1) + " did not finish within " +
                     std::to_string(kHandDeadline.count()) + " s";
            return false;
        }
    }
    if (!error_.empty()) return false;
    ++handsPlayed_;

    const ChipTotal chips = chipsAtTable();
    if (chips != expectedChips_) {
        error_ = "chips not conserved after hand " + std::to_string(handsPlayed_) + ": " + formatTotal(chips) +
                 " at the table, " + formatTotal(expectedChips_) + " expected";
        return false;
    }
    return true;
}

ChipTotal SimTable::chipsAtTable() const {
    ChipTotal chips = 0;
    for (int seat : session_.seatNumbers()) chips += session_.stackOf(seat);
    return chips;
}

std::vector<std::pair<int, unsigned long long>> SimTable::stacks() const {
    std::vector<std::pair<int, unsigned long long>> result;
    for (int seat : session_.seatNumbers()) result.emplace_back(seat, session_.stackOf(seat));
    return result;
}

void SimTable::onPotAwarded(const poker::PotAwarded& pot) { handPaid_ += pot.amount; }

void SimTable::onHandEnded(const poker::HandEnded& end) {
    largestPot_ = std::max(largestPot_, handPaid_);
    if (end.showdown) {
        ++showdowns_;
    } else {
        ++foldWins_;
    }
    handOver_ = true;
}

}  // namespace sim
