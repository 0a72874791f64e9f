#include "SimTable.h"

#include <sched.h>

#include <algorithm>
#include <cstdio>

#include "engine/Game.h"
#include "engine/Player.h"
#include "engine/PlayingStyle.h"
#include "profile/PlayerInfo.h"

namespace sim {

namespace {

// A hand that has not ended after this long is stuck (slow-speed decisions take
// milliseconds, and there are no think times).
constexpr std::chrono::seconds kHandDeadline{120};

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
    : options_(options), session_(*this, sessionOptions(options), scheduler_) {
    // Computer seats answer as soon as they have decided, and each answer is applied on the
    // thread that gives it.
    session_.setNoHumanMode(true);
    if (poker::Game* game = session_.game()) game->setAnswersAppliedAtOnce(true);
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
    // Batch scheduling: a thread woken by another does not preempt it, so a seat that asks
    // the next one runs on to its own wait, letting go of the lock, before the next seat
    // takes the CPU (one switch a turn instead of three).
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
    handPaid_ = 0;
    if (!session_.dealNextHand()) {
        error_ = "hand " + std::to_string(handsPlayed_ + 1) + ": no cards were dealt";
        return false;
    }
    session_.startTurns();

    // The hand plays on the seats' workers; its end, or a human turn, wakes this thread.
    const auto deadline = std::chrono::steady_clock::now() + kHandDeadline;
    while (handState_.load() == HAND_PLAYING && std::chrono::steady_clock::now() < deadline) {
        handState_.sleepWhile(HAND_PLAYING, deadline);
    }
    // The last turn may still be on its way out of the lock: the records are read after it.
    bool settled = true;
    if (poker::Game* game = session_.game()) {
        for (poker::Player* seat : game->players) settled = settled && seat->waitUntilIdle(deadline);
    }
    const std::uint32_t state = handState_.load();
    handState_.store(HAND_PLAYING);
    if (state == HUMAN_ASKED) {
        error_ = "the game asked a human seat to act";
        return false;
    }
    if (state != HAND_OVER || !settled) {
        error_ = "hand " + std::to_string(handsPlayed_ + 1) + " did not finish within " +
                 std::to_string(kHandDeadline.count()) + " s";
        return false;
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
    handState_.store(HAND_OVER);
}

void SimTable::humanToAct(const poker::HumanTurn&) { handState_.store(HUMAN_ASKED); }

}  // namespace sim
