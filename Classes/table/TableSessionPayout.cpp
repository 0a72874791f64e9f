// The end of a hand: every pot paid through one function, experience and level-ups, the
// human's statistics and refills, and the profiles stored at once.

#include <map>

#include "engine/Game.h"
#include "engine/Player.h"
#include "profile/ChipSum.h"
#include "profile/PlayersBuilder.h"
#include "profile/Settings.h"
#include "stage/base/Log.h"
#include "table/Experience.h"
#include "table/TableSession.h"

namespace poker {

// The one place chips of a pot reach a stack. The engine leaves a showdown's chips to its
// display but has put a fold win's into the winner's stack itself (its interface says so):
// the pots are then only recorded here.
void TableSession::payOut(bool showdown) {
    std::map<int, std::uint64_t> won;
    const std::vector<PotResult>& results = game_->potResults();
    for (size_t i = 0; i < results.size(); ++i) {
        const PotResult& pot = results[i];
        PotAwarded record;
        record.index = static_cast<int>(i);
        record.amount = pot.amount;
        record.contributors = pot.contributors;
        record.showdown = showdown;
        for (const auto& [seat, share] : pot.shares) {
            record.winners.push_back(PotShare{seat, share});
            won[seat] = addChips(won[seat], share);
            Player* player = game_->getPlayer(seat);
            if (showdown && player) player->cash = addChips(player->cash, share);
        }
        recorder_.potAwarded(record);
    }
    // The winners' stacks reach the screen with the announcements (stackAfter).

    // Which seats the hand teaches, read before the hand is closed: a showdown every seat
    // that reached it, a fold win only the winner.
    std::vector<std::pair<int, bool>> taught;
    for (int seat : seatNumbers()) {
        const Player* player = game_->getPlayer(seat);
        if (!player || !recorder_.isDealtIn(seat)) continue;
        const bool winner = won.count(seat) != 0;
        if (winner && player->type != COMPUTER) {
            const WinnerShown* line = nullptr;
            for (const WinnerShown& w : pendingWinners_) line = w.seat == seat ? &w : line;
            recordHumanWin(won[seat], line ? line->cards : std::vector<int>{}, line ? line->handValue : 0, showdown);
        }
        storeIfHuman(seat);
        if (showdown ? !player->folded : winner) taught.emplace_back(seat, winner);
    }
    endHand(true, showdown);
    // Experience comes after the hand: a level-up's chips are not part of its flow.
    for (const auto& [seat, winner] : taught) awardExperience(seat, winner);
}

void TableSession::recordHumanWin(std::uint64_t amount, const std::vector<int>& cards, std::uint32_t handValue,
                                  bool showdown) {
    if (!options_.roster) return;
    if (showdown) Settings::statsUpdateBestHand(handValue, cards);
    Settings::statsIncreaseHandsWon();
    Settings::statsUpdateHighestChipsLevel(stackOf(kHumanSeat));
    Settings::statsUpdateLargestPotWon(amount);
}

void TableSession::awardExperience(int seat, bool won) {
    std::optional<PlayerInfo>& profile = profiles_[static_cast<size_t>(seat)];
    if (!profile) return;
    const bool levelUp = Experience::addPoints(*profile, won);
    if (!profile->ai) {
        if (levelUp) {
            const std::uint64_t bonus = Experience::chipsForLevel(profile->level);
            setStack(seat, addChips(stackOf(seat), bonus));
            if (options_.roster) Settings::statsUpdateHighestChipsLevel(stackOf(seat));
            view_.levelReached(profile->level, bonus);
        }
        view_.humanProfileChanged(*profileOf(seat));
    }
    store(seat);
}

void TableSession::endHand(bool finished, bool showdown) {
    if (!recorder_.inHand()) return;
    std::map<int, unsigned long long> stacks;
    for (int seat : seatNumbers()) {
        if (recorder_.isDealtIn(seat)) stacks[seat] = stackOf(seat);
    }
    recorder_.handEnded(finished, showdown, stacks);
}

void TableSession::refillHuman() {
    if (!isSeated(kHumanSeat)) return;
    const int level = profiles_[kHumanSeat]->level;
    setStack(kHumanSeat, Experience::chipsForLevel(level));
    if (options_.roster) Settings::statsUpdateHighestChipsLevel(stackOf(kHumanSeat));
    updateGetChips();
}

void TableSession::declineFreeChips() {
    freeChipsDeclined_ = true;
    updateGetChips();
}

bool TableSession::canGetChips() const {
    return !left_ && freeChipsDeclined_ && isSeated(kHumanSeat) && stackOf(kHumanSeat) == 0 &&
           !Settings::isAutoRefill();
}

bool TableSession::getChips() {
    if (!canGetChips()) return false;
    stage::log("get chips: %d", profiles_[kHumanSeat]->level);
    refillHuman();
    return true;
}

void TableSession::updateGetChips() {
    const bool shown = canGetChips();
    if (shown == getChipsShown_) return;
    getChipsShown_ = shown;
    view_.getChipsShown(shown);
}

void TableSession::storeIfHuman(int seat) {
    if (isSeated(seat) && !profiles_[static_cast<size_t>(seat)]->ai) store(seat);
}

void TableSession::store(int seat) {
    if (!options_.roster || released_ || !isSeated(seat)) return;
    PlayersBuilder::getInstance()->save(*profileOf(seat));
}

}  // namespace poker
