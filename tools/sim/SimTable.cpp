#include "SimTable.h"

#include <sched.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <thread>

#include "engine/Game.h"
#include "engine/GameGlobals.h"
#include "engine/Payout.h"
#include "engine/Player.h"
#include "engine/PlayingStyle.h"
#include "table/TableObserver.h"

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

SimTable::SimTable(const SimOptions& options, const std::vector<const poker::PlayingStyle*>& styles)
    : styles_(styles), options_(options), game_(new poker::Game(this, kTableCapacity, constructorBlind(options.bigBlind), scheduler_)) {
    // Computer seats answer as soon as they have decided.
    poker::NO_HUMAN_MODE = true;
    const GameSpeed speed = options.speed;
    for (int id = 0; id < options.seats; ++id) {
        poker::Player* seat = game_->addPlayer(poker::COMPUTER, options.stack, id);
        seat->speedSource = [speed] { return speed; };
        if (static_cast<size_t>(id) < styles.size()) seat->style = styles[static_cast<size_t>(id)];
    }
    expectedChips_ = static_cast<ChipTotal>(options.stack) * static_cast<ChipTotal>(options.seats);
}

SimTable::~SimTable() {
    game_->detachDisplayAndRelease();
    // The game frees itself on a later pass once nothing else holds it.
    for (int pass = 0; pass < 4 && scheduler_.workCount() != 0; ++pass) scheduler_.update(0.0f);
}

void SimTable::keepThreadsOnThisCpu() {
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
    startTold_ = false;
    blindsPosted_ = 0;
    street_ = poker::PREFLOP;
    roundHighest_ = 0;
    roundTotals_.clear();
    stacksAtStart_.clear();
    for (const poker::Player* seat : game_->players) stacksAtStart_[seat->id] = seat->cash;
    game_->newDeal();
    if (!startTold_) tellHandStarted();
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
        // A seat is thinking (or about to announce): let its thread run.
        std::this_thread::yield();
        if (++passes % kPassesPerClockCheck == 0 && std::chrono::steady_clock::now() > deadline) {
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
    if (!observer_) return;
    poker::PotAwarded pot;
    pot.showdown = true;
    for (const poker::Player* seat : game_->players) {
        if (seat->folded || stacksAtStart_.count(seat->id) == 0) continue;
        poker::ShownHand shown;
        shown.seat = seat->id;
        observer_->onShownHand(shown);
        pot.contributors.push_back(seat->id);
    }
    // The display hears each winner's total over all pots; the sim tells it as one pot.
    for (const poker::Winner& winner : winners) {
        pot.amount += winner.amount;
        pot.winners.push_back(poker::PotShare{winner.player->id, winner.amount});
    }
    observer_->onPotAwarded(pot);
    tellHandEnded(true);
}

void SimTable::showWinnerAllOpponentsFold(int playerId, unsigned long long amount) {
    largestPot_ = std::max(largestPot_, amount);
    ++foldWins_;
    handOver_ = true;
    if (!observer_) return;
    poker::PotAwarded pot;
    pot.amount = amount;
    pot.winners.push_back(poker::PotShare{playerId, amount});
    observer_->onPotAwarded(pot);
    tellHandEnded(false);
}

const char* SimTable::styleNameOf(int seat) const {
    const size_t index = static_cast<size_t>(seat);
    return index < styles_.size() && styles_[index] ? styles_[index]->name : poker::PlayingStyles::classic().name;
}

void SimTable::tellHandStarted() {
    startTold_ = true;
    if (!observer_) return;
    poker::HandStarted started;
    started.handNumber = nextHandNumber_;
    started.smallBlind = options_.bigBlind / 2;
    started.bigBlind = options_.bigBlind;
    started.buttonSeat = buttonSeat_;
    started.smallBlindSeat = smallBlindSeat_;
    started.bigBlindSeat = bigBlindSeat_;
    for (const auto& [seat, stack] : stacksAtStart_) {
        poker::SeatAtStart entry;
        entry.seat = seat;
        entry.name = "seat " + std::to_string(seat);
        entry.style = styleNameOf(seat);
        // Figures kept by roster id are kept per style here: the style's place in the table.
        const poker::PlayingStyle* style = poker::PlayingStyles::find(entry.style);
        entry.profileId = static_cast<int>(style - poker::PlayingStyles::all().data());
        entry.stack = stack;
        started.seats.push_back(entry);
    }
    observer_->onHandStarted(started);
}

void SimTable::tellHandEnded(bool showdown) {
    poker::HandEnded ended;
    ended.handNumber = nextHandNumber_++;
    ended.showdown = showdown;
    for (const poker::Player* seat : game_->players) {
        if (stacksAtStart_.count(seat->id) != 0) ended.stacks.push_back(poker::PotShare{seat->id, seat->cash});
    }
    observer_->onHandEnded(ended);
}

void SimTable::showBid(int seat, poker::Action action, unsigned long long roundTotal) {
    if (!startTold_) tellHandStarted();
    poker::ActionTaken taken;
    taken.seat = seat;
    taken.street = street_;
    taken.action = action;
    // The first two bids of a hand are the blinds the game posts.
    taken.blind = street_ == poker::PREFLOP && blindsPosted_ < 2;
    if (taken.blind) ++blindsPosted_;
    taken.highestBefore = roundHighest_;
    taken.roundTotal = roundTotal;
    unsigned long long& before = roundTotals_[seat];
    taken.added = roundTotal > before ? roundTotal - before : 0;
    before = std::max(before, roundTotal);
    roundHighest_ = std::max(roundHighest_, roundTotal);
    if (const poker::Player* player = game_->getPlayer(seat)) taken.stackAfter = player->cash;
    if (observer_) observer_->onAction(taken);
}

void SimTable::onStateChange(poker::GameState state) {
    street_ = state;
    roundHighest_ = 0;
    roundTotals_.clear();
    if (!observer_ || state == poker::PREFLOP) return;
    poker::StreetDealt dealt;
    dealt.street = state;
    observer_->onStreet(dealt);
}

}  // namespace sim
