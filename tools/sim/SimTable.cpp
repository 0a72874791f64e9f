#include "SimTable.h"

#include <sched.h>

#include <algorithm>
#include <climits>
#include <cstdio>

#include "engine/Game.h"
#include "engine/GameGlobals.h"
#include "engine/Payout.h"
#include "engine/Player.h"

namespace sim {

namespace {

constexpr int kTableCapacity = 9;
// A hand that has not ended after this long is stuck (slow-speed decisions take
// milliseconds, and there are no think times).
constexpr std::chrono::seconds kHandDeadline{120};
// Passes of the scheduler between two looks at the clock.
constexpr int kPassesPerClockCheck = 4096;

// The most chips the game can have in play: its pots and stacks are 64-bit.
constexpr ChipTotal kMostChipsInPlay = ~0ULL;

int constructorBlind(unsigned long long bigBlind) {
    return bigBlind > static_cast<unsigned long long>(INT_MAX) ? INT_MAX : static_cast<int>(bigBlind);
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

SimTable::SimTable(const SimOptions& options)
    : options_(options), game_(new poker::Game(this, kTableCapacity, constructorBlind(options.bigBlind), scheduler_)) {
    // Computer seats answer as soon as they have decided.
    poker::NO_HUMAN_MODE = true;
    const GameSpeed speed = options.speed;
    for (int id = 0; id < options.seats; ++id) {
        poker::Player* seat = game_->addPlayer(poker::COMPUTER, options.stack, id);
        seat->speedSource = [speed] { return speed; };
    }
    expectedChips_ = static_cast<ChipTotal>(options.stack) * static_cast<ChipTotal>(options.seats);
}

SimTable::~SimTable() {
    game_->detachDisplayAndRelease();
    // The game frees itself on a later pass once nothing else holds it.
    for (int pass = 0; pass < 4 && scheduler_.workCount() != 0; ++pass) scheduler_.update(0.0f);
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
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(cpu, &set);
    if (sched_setaffinity(0, sizeof set, &set) != 0) std::perror("nineseats-sim: sched_setaffinity");
}

bool SimTable::refillBustedSeats() {
    for (poker::Player* seat : game_->players) {
        if (seat->cash != 0) continue;
        if (expectedChips_ + options_.stack > kMostChipsInPlay) {
            error_ = "before hand " + std::to_string(handsPlayed_ + 1) + ": refilling seat " + std::to_string(seat->id) +
                     " would put " + formatTotal(expectedChips_ + options_.stack) +
                     " chips in play, more than the game's 64-bit chip counts hold (2^64 - 1)";
            return false;
        }
        seat->cash = options_.stack;
        expectedChips_ += options_.stack;
        ++refills_;
    }
    return true;
}

bool SimTable::playHand() {
    if (!refillBustedSeats()) return false;
    game_->resetPlayers();
    game_->minBid = options_.bigBlind;
    dealt_ = false;
    handOver_ = false;
    game_->newDeal();
    if (!dealt_) {
        error_ = "hand " + std::to_string(handsPlayed_ + 1) + ": no cards were dealt";
        return false;
    }
    game_->nextTurn();

    const auto deadline = std::chrono::steady_clock::now() + kHandDeadline;
    int passes = 0;
    while (!handOver_) {
        scheduler_.update(0.0f);
        if (handOver_) break;
        // A seat may be thinking: sleep until its worker has announced and let go of the lock.
        bool settled = true;
        for (poker::Player* seat : game_->players) settled = settled && seat->waitUntilIdle(deadline);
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
    for (const poker::Player* seat : game_->players) chips += seat->cash;
    return chips;
}

std::vector<std::pair<int, unsigned long long>> SimTable::stacks() const {
    std::vector<std::pair<int, unsigned long long>> result;
    for (const poker::Player* seat : game_->players) result.emplace_back(seat->id, seat->cash);
    std::sort(result.begin(), result.end());
    return result;
}

void SimTable::onPlayerGotCard(int, int, bool last) {
    if (last) dealt_ = true;
}

void SimTable::showPlayerButtons(std::vector<poker::Action>) {
    // Only computer seats sit here; a human turn would never be answered.
    error_ = "the game asked a human seat to act";
    handOver_ = true;
}

void SimTable::showWinners(std::vector<poker::Winner> winners) {
    largestPot_ = std::max(largestPot_, poker::payWinners(winners));
    ++showdowns_;
    handOver_ = true;
}

void SimTable::showWinnerAllOpponentsFold(int, unsigned long long amount) {
    largestPot_ = std::max(largestPot_, amount);
    ++foldWins_;
    handOver_ = true;
}

}  // namespace sim
