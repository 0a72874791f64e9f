/*
 * Turns the result of a hand into what the table shows: opened cards, chips flying from the pot,
 * words on the board, then the next deal. A showdown enters at winners(), which builds one record
 * per announced pot for queue_; update() takes the steps back from the queue and shows a record or
 * ends the hand. A fold win bypasses the queue and runs on two tagged actions of the table. Both
 * paths end in finishHand(), which deals, or opens a held level-up dialog and leaves the deal to
 * levelUpClosed(). While the table is unseen a result is just stored, and announceHeld() plays it
 * later.
 */
#include "scenes/HandAnnouncements.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "common/ZQBaseDialog.h"
#include "dialogs/DialogLevelUp.h"
#include "profile/NumberFormat.h"
#include "profile/Settings.h"
#include "scenes/GameScene.h"
#include "scenes/GameSceneLayout.h"
#include "scenes/SeatWidgets.h"
#include "scenes/TableCards.h"
#include "scenes/TableShortcutsLayout.h"
#include "sound/SFX.h"
#include "stage/actions/Actions.h"
#include "stage/base/Log.h"
#include "table/PotAnnouncement.h"
#include "widgets/BidUi.h"
#include "widgets/PlayerGui.h"
#include "widgets/PotGui.h"

namespace layout = table_layout;

namespace poker {

namespace {

// The table's actions of a fold win: the wait before its chips fly, and the next deal.
constexpr int kFoldWinTag = 0x464F;
constexpr int kFoldWinDealTag = 0x4644;

// A chip label that waits hidden at the pot until its winner is paid.
BidUi* winningsLabel(stage::Node& table, int seat, std::uint64_t amount) {
    BidUi* label = BidUi::create(seat, amount);
    if (!label) return nullptr;
    label->setPosition(layout::POT_POSITION);
    label->setAnchorPoint(stage::Vec2(0.5f, 0.5f));
    label->setVisible(false);
    // The label joins the table above Z_WINNER_WIDGET, so the chips fly over the raised widget of
    // the winner.
    table.addChild(label, layout::Z_FLYING);
    return label;
}

// What the board says of one announcement: the winner, or a split pot with its shares,
// naming the pot when the hand had several.
std::string announcementText(const WinnerData& data) {
    // A type outside 0..8 counts as 0, whose empty name is replaced by the high card words: -1
    // gives "High card", 2 gives "Two pair".
    const int type = data.handType >= 0 && data.handType <= 8 ? data.handType : 0;
    const char* hand = *layout::HAND_NAMES[type] ? layout::HAND_NAMES[type] : layout::HIGH_CARD;
    const std::string amount = formatNumberWithCommas(data.amount);
    // Stays empty for a negative pot number, and the message then leaves the pot unnamed even when
    // potCount is above 1. Pot 0 reads "MAIN POT", pot 2 "SIDE POT 2".
    char potName[32] = "";
    if (data.pot == 0) {
        std::snprintf(potName, sizeof potName, "%s", layout::MAIN_POT_NAME);
    } else if (data.pot > 0) {
        std::snprintf(potName, sizeof potName, layout::SIDE_POT_NAME, data.pot);
    }
    const bool namePot = data.potCount > 1 && *potName;
    char message[512];
    if (data.shares.size() > 1) {
        std::string shares;
        for (size_t i = 0; i < data.shares.size(); ++i) {
            const WinnerShare& share = data.shares[i];
            char item[128];
            std::snprintf(item, sizeof item, layout::SHARE_ITEM, share.widget ? share.widget->getName().c_str() : "",
                          formatNumberWithCommas(share.amount).c_str());
            // With SHARES_PER_LINE at 1 the remainder is 0 for every i, so each share after the
            // first starts a new line. At 2, the second share would follow the separator and the
            // third would start a line.
            if (i > 0) shares += i % layout::SHARES_PER_LINE == 0 ? "\n" : layout::SHARE_SEPARATOR;
            shares += item;
        }
        if (namePot) {
            std::snprintf(message, sizeof message, layout::SPLIT_POT_MESSAGE, potName, amount.c_str(), hand,
                          shares.c_str());
        } else {
            std::snprintf(message, sizeof message, layout::SPLIT_MESSAGE, amount.c_str(), hand, shares.c_str());
        }
        return message;
    }
    const WinnerShare* winner = data.shares.empty() ? nullptr : &data.shares.front();
    const std::string name = winner && winner->widget ? winner->widget->getName() : "";
    if (namePot) {
        std::snprintf(message, sizeof message, layout::WINNER_POT_MESSAGE, name.c_str(), hand, potName, amount.c_str());
    } else {
        std::snprintf(message, sizeof message, layout::WINNER_MESSAGE, name.c_str(), hand, amount.c_str());
    }
    return message;
}

}  // namespace

HandAnnouncements::HandAnnouncements(GameScene& table, SeatWidgets& seats, TableCards& cards, float delay)
    : table_(table), seats_(seats), cards_(cards), queue_(delay) {}

// Looks up the widget and builds the hidden chip label when the result arrives, not when it is
// shown. The widget pointer is borrowed and stays in the record until payOut() uses it.
WinnerShare HandAnnouncements::share(int seat, std::uint64_t amount, std::uint64_t stackShown, bool human) {
    WinnerShare share;
    share.seat = seat;
    share.amount = amount;
    share.stackShown = stackShown;
    share.human = human;
    share.widget = seats_.at(seat);
    share.chipsLabel = winningsLabel(table_, seat, amount);
    return share;
}

void HandAnnouncements::winners(const std::vector<WinnerShown>& winners) {
    if (table_.isUnseen()) {
        // A later result replaces the held one. Clearing the fold flag makes announceHeld() come
        // back here instead of to foldWin().
        heldWinners_ = winners;
        heldFoldWin_ = false;
        return;
    }
    for (int seat = 0; seat < SeatWidgets::kSeats && !winners.empty(); ++seat) {
        PlayerGui* widget = seats_.at(seat);
        if (!widget) continue;
        bool reveal = false;
        for (const WinnerShown& w : winners) {
            const PlayerGui* winnerWidget = seats_.at(w.seat);
            // A seat opens its cards if it won something or if its hand rank equals that of a
            // winner's widget, so a tied hand is shown too.
            reveal = reveal || w.seat == seat || (winnerWidget && winnerWidget->handRank == widget->handRank);
        }
        if (widget->getState() != PLAYER_OUT) {
            widget->setState(PLAYER_NORMAL);
            if (reveal) showDown(seat);
        }
    }
    std::vector<std::unique_ptr<WinnerData>> records;
    for (const PotAnnouncement& planned : PotAnnouncement::plan(winners)) {
        auto data = std::make_unique<WinnerData>();
        data->pot = planned.pot;
        data->potCount = planned.potCount;
        data->amount = planned.amount;
        // Relies on each planned announcement having at least one share.
        data->handType = planned.shares.front().handType;
        for (const ShareAnnounced& s : planned.shares) {
            data->shares.push_back(share(s.seat, s.amount, s.stackShown, s.human));
            data->shares.back().cards = s.cards;
        }
        records.push_back(std::move(data));
    }
    queue_.schedule(std::move(records));
}

// Pays every share of one record at once and calls landed a single time. The first pass finds the
// last share that has both a widget and a label, and the callback rides on that flight; all
// flights take WINNINGS_FLIGHT, so they land together. If nothing can fly, landed runs
// immediately.
void HandAnnouncements::payOut(const WinnerData& data, std::function<void()> landed) {
    SFX::playWin();
    const WinnerShare* lastFlying = nullptr;
    for (const WinnerShare& share : data.shares) {
        if (!share.widget) continue;
        // The widget stays raised until GameScene::handStarting() puts it back to order 0.
        table_.reorderChild(share.widget, layout::Z_WINNER_WIDGET);
        share.widget->setState(PLAYER_WINNER);
        share.widget->setCash(share.stackShown);
        if (share.chipsLabel) lastFlying = &share;
    }
    for (const WinnerShare& share : data.shares) {
        if (!share.chipsLabel || !share.widget) continue;
        share.chipsLabel->setVisible(true);
        std::vector<stage::FiniteTimeAction*> steps = {
            stage::MoveTo::create(layout::WINNINGS_FLIGHT, share.widget->getPosition())};
        if (&share == lastFlying && landed) steps.push_back(stage::CallFunc::create(landed));
        steps.push_back(stage::RemoveSelf::create());
        share.chipsLabel->runAction(stage::Sequence::create(steps));
    }
    if (!lastFlying && landed) landed();
}

void HandAnnouncements::showWinner(std::unique_ptr<WinnerData> data) {
    if (!data) return;
    seats_.showAllNormal();
    std::vector<int> seats;
    std::vector<int> winning;
    for (const WinnerShare& share : data->shares) {
        seats.push_back(share.seat);
        // The cards of all shares go into one list without removing duplicates, so a card named by
        // two shares appears twice.
        winning.insert(winning.end(), share.cards.begin(), share.cards.end());
    }
    cards_.markWinners(seats, winning);
    payOut(*data);
    if (Settings::isShowAllHands()) showDownAll();
    table_.getPotGui()->removeCash(data->amount);
    table_.showBoardMessage(announcementText(*data).c_str());
    if (data->last) table_.getPotGui()->reset();
}

void HandAnnouncements::foldWin(int seat, std::uint64_t amount, std::uint64_t stackAfter) {
    if (table_.isUnseen()) {
        WinnerShown winner;
        winner.seat = seat;
        winner.amount = amount;
        winner.stackAfter = stackAfter;
        heldWinners_ = {winner};
        heldFoldWin_ = true;
        return;
    }
    // The record waits in foldWin_ until showFoldWin() takes it; a non-null foldWin_ is how
    // hurry() knows that the win is still unpaid.
    foldWin_ = std::make_unique<WinnerData>();
    foldWin_->amount = amount;
    foldWin_->shares.push_back(share(seat, amount, stackAfter, seat == TableSession::kHumanSeat));
    // Set before the wait, so isAnnouncing() covers the wait, the flight and the pause before the
    // next deal without a gap.
    foldWinShowing_ = true;
    if (hurried_) {
        showFoldWin();
        return;
    }
    stage::Action* wait = stage::Sequence::create({stage::DelayTime::create(layout::FOLD_WIN_DELAY),
                                                   stage::CallFunc::create([this] { showFoldWin(); })});
    wait->setTag(kFoldWinTag);
    table_.runAction(wait);
}

// The pot panel keeps the pot while its chips fly and empties when they reach the winner.
void HandAnnouncements::showFoldWin() {
    // Moving the record out empties foldWin_, so a second call returns without paying twice.
    std::unique_ptr<WinnerData> data = std::move(foldWin_);
    if (!data) return;
    const int paid = ++foldWinsPaid_;
    const WinnerShare& winner = data->shares.front();
    char message[256];
    const std::string amount = formatNumberWithCommas(data->amount);
    if (winner.human) {
        std::snprintf(message, sizeof message, layout::FOLD_WIN_HUMAN_MESSAGE, amount.c_str());
    } else {
        std::snprintf(message, sizeof message, layout::FOLD_WIN_MESSAGE,
                      winner.widget ? winner.widget->getName().c_str() : "", amount.c_str());
    }
    table_.showBoardMessage(message);
    payOut(*data, [this, paid] {
        // A landing may come after the hand has moved on. The pot is emptied only if no later fold
        // win was paid and this one is still showing; otherwise the panel may already belong to
        // the next hand.
        if (paid == foldWinsPaid_ && foldWinShowing_) table_.getPotGui()->reset();
    });
    dealAfterFoldWin();
}

void HandAnnouncements::dealAfterFoldWin() {
    // Stopping the earlier action first lets hurry() call this again to replace the wait without
    // causing two deals. Unhurried, the deal comes 1.5 s after the payout starts, half a second
    // after the 1 s flight lands.
    table_.stopActionByTag(kFoldWinDealTag);
    const float wait = hurried_ ? table_shortcuts::SKIPPED_ANNOUNCEMENT : layout::FOLD_WIN_NEXT_DEAL;
    stage::Action* deal = stage::Sequence::create(
        {stage::DelayTime::create(wait), stage::CallFunc::create([this] { finishHand(); })});
    deal->setTag(kFoldWinDealTag);
    table_.runAction(deal);
}

void HandAnnouncements::hurry() {
    // The flag lasts until handStarting(), so a fold win that arrives after the skip is paid
    // without its 2 s wait.
    hurried_ = true;
    queue_.hurry(table_shortcuts::SKIPPED_ANNOUNCEMENT);
    // A fold win already waiting is paid now, or its next deal comes sooner.
    if (foldWin_) {
        table_.stopActionByTag(kFoldWinTag);
        // This also schedules the shortened deal, so the branch below is needed only when the win
        // has been paid and its deal is pending.
        showFoldWin();
    } else if (table_.getActionByTag(kFoldWinDealTag)) {
        dealAfterFoldWin();
    }
}

void HandAnnouncements::announceHeld() {
    std::vector<WinnerShown> result;
    // Emptied before replaying, because foldWin() and winners() store the result again if the
    // table is still unseen.
    result.swap(heldWinners_);
    if (result.empty()) return;
    if (heldFoldWin_) {
        heldFoldWin_ = false;
        foldWin(result[0].seat, result[0].amount, result[0].stackAfter);
    } else {
        winners(result);
    }
}

void HandAnnouncements::update(float dt) {
    std::optional<WinnerPacing::Step> step = queue_.update(dt);
    if (!step) return;
    if (step->nextDeal) {
        finishHand();
    } else {
        showWinner(std::move(step->record));
    }
}

void HandAnnouncements::skipWait() {
    if (queue_.isWaiting()) queue_.skip();
}

// Every opponent still in the hand shows its cards, once the winner is known.
void HandAnnouncements::showDownAll() {
    for (int seat = 1; seat < SeatWidgets::kSeats; ++seat) {
        const PlayerGui* widget = seats_.at(seat);
        if (widget && widget->getState() != PLAYER_OUT && !cards_.holeCards(seat).empty()) showDown(seat);
    }
}

void HandAnnouncements::showDown(int seat) {
    PlayerGui* widget = seats_.at(seat);
    // Seat 0 is refused here, which lets winners() run its loop over all seats, the human's
    // included.
    if (seat <= 0 || !widget) return;
    cards_.reveal(seat, widget->getPosition());
}

bool HandAnnouncements::isAnnouncing() const {
    return queue_.isWaiting() || foldWin_ != nullptr || foldWinShowing_ || dealAfterLevelUp_;
}

void HandAnnouncements::handStarting() {
    foldWinShowing_ = false;
    dealAfterLevelUp_ = false;
    // A skip ends with its hand, also one that ended without a showdown to pace.
    hurried_ = false;
    queue_.endHurry();
}

void HandAnnouncements::finishHand() {
    foldWinShowing_ = false;
    if (openLevelUp()) {
        dealAfterLevelUp_ = true;
        return;
    }
    table_.newDeal();
}

void HandAnnouncements::levelReached(int level, std::uint64_t bonus) {
    // The bonus is capped before narrowing to int: 3,000,000,000 becomes 2,147,483,647.
    heldLevelUps_.push_back({level, static_cast<int>(std::min<std::uint64_t>(bonus, INT32_MAX))});
}

void HandAnnouncements::showHeldLevelUp() {
    if (!isAnnouncing()) openLevelUp();
}

void HandAnnouncements::levelUpClosed() {
    // A dialog opened by showHeldLevelUp() leaves the flag unset, so closing it deals nothing.
    // After a hand the held levels follow one another: with two held, closing the first opens the
    // second, and closing that one deals.
    if (!dealAfterLevelUp_ || openLevelUp()) return;
    dealAfterLevelUp_ = false;
    table_.newDeal();
}

// True means a dialog now stands on the table and its closing must carry the game on. When the
// table cannot take a dialog, the level stays held for a later call.
bool HandAnnouncements::openLevelUp() {
    if (heldLevelUps_.empty() || table_.hasLeft() || table_.isTablePaused() || zq::ZQBaseDialog::hasDialogOn(&table_))
        return false;
    const HeldLevelUp next = heldLevelUps_.front();
    // Removed before the dialog is built, so a level whose dialog fails is dropped rather than
    // retried.
    heldLevelUps_.pop_front();
    DialogLevelUp* dialog = DialogLevelUp::create(&table_, next.level, next.bonus);
    if (!dialog) return false;
    dialog->setListener(&table_);
    dialog->show();
    // If show() did not attach the dialog to the table, false lets finishHand() deal instead of
    // waiting for a close.
    if (dialog->getParent() != &table_) return false;
    table_.pause();
    stage::log("level up: %d", next.level);
    return true;
}

}  // namespace poker
