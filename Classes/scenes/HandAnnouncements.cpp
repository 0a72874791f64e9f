#include "scenes/HandAnnouncements.h"

#include <algorithm>
#include <cstdio>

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
    table.addChild(label, layout::Z_FLYING);
    return label;
}

}  // namespace

HandAnnouncements::HandAnnouncements(GameScene& table, SeatWidgets& seats, TableCards& cards, float delay)
    : table_(table), seats_(seats), cards_(cards), queue_(delay) {}

std::unique_ptr<WinnerData> HandAnnouncements::record(int seat, std::uint64_t amount, std::uint64_t stackAfter,
                                                      bool human) {
    auto data = std::make_unique<WinnerData>();
    data->seat = seat;
    data->amount = amount;
    data->stackAfter = stackAfter;
    data->human = human;
    data->widget = seats_.at(seat);
    data->chipsLabel = winningsLabel(table_, seat, amount);
    return data;
}

void HandAnnouncements::winners(const std::vector<WinnerShown>& winners) {
    if (table_.isUnseen()) {
        heldWinners_ = winners;
        heldFoldWin_ = false;
        return;
    }
    std::vector<std::unique_ptr<WinnerData>> records;
    for (int seat = 0; seat < SeatWidgets::kSeats && !winners.empty(); ++seat) {
        PlayerGui* widget = seats_.at(seat);
        if (!widget) continue;
        bool reveal = false;
        for (const WinnerShown& w : winners) {
            const PlayerGui* winnerWidget = seats_.at(w.seat);
            reveal = reveal || w.seat == seat || (winnerWidget && winnerWidget->handRank == widget->handRank);
        }
        if (widget->getState() != PLAYER_OUT) {
            widget->setState(PLAYER_NORMAL);
            if (reveal) showDown(seat);
        }
        for (const WinnerShown& w : winners) {
            if (w.seat != seat) continue;
            std::unique_ptr<WinnerData> data = record(seat, w.amount, w.stackAfter, w.human);
            data->handType = w.handType;
            data->handValue = static_cast<int>(w.handValue);
            data->cards = w.cards;
            records.push_back(std::move(data));
        }
    }
    queue_.schedule(std::move(records));
}

void HandAnnouncements::payOut(const WinnerData& data) {
    SFX::playWin();
    if (PlayerGui* widget = data.widget) {
        table_.reorderChild(widget, layout::Z_WINNER_WIDGET);
        widget->setState(PLAYER_WINNER);
        widget->setCash(data.stackAfter);
    }
    table_.getPotGui()->removeCash(data.amount);
    if (!data.chipsLabel || !data.widget) return;
    data.chipsLabel->setVisible(true);
    data.chipsLabel->runAction(stage::Sequence::create(
        {stage::MoveTo::create(layout::WINNINGS_FLIGHT, data.widget->getPosition()), stage::RemoveSelf::create()}));
}

void HandAnnouncements::showWinner(std::unique_ptr<WinnerData> data) {
    if (!data) return;
    seats_.showAllNormal();
    cards_.markWinner(data->seat, data->cards, !data->human);
    payOut(*data);
    if (Settings::isShowAllHands()) showDownAll();

    const int type = data->handType >= 0 && data->handType <= 8 ? data->handType : 0;
    const char* hand = *layout::HAND_NAMES[type] ? layout::HAND_NAMES[type] : layout::HIGH_CARD;
    char message[256];
    std::snprintf(message, sizeof message, layout::WINNER_MESSAGE, data->widget ? data->widget->getName().c_str() : "",
                  hand, formatNumberWithCommas(data->amount).c_str());
    table_.showBoardMessage(message);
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
    foldWin_ = record(seat, amount, stackAfter, seat == TableSession::kHumanSeat);
    if (hurried_) {
        showFoldWin();
        return;
    }
    stage::Action* wait = stage::Sequence::create({stage::DelayTime::create(layout::FOLD_WIN_DELAY),
                                                   stage::CallFunc::create([this] { showFoldWin(); })});
    wait->setTag(kFoldWinTag);
    table_.runAction(wait);
}

void HandAnnouncements::showFoldWin() {
    std::unique_ptr<WinnerData> data = std::move(foldWin_);
    if (!data) return;
    payOut(*data);
    dealAfterFoldWin();
}

void HandAnnouncements::dealAfterFoldWin() {
    table_.stopActionByTag(kFoldWinDealTag);
    const float wait = hurried_ ? table_shortcuts::SKIPPED_ANNOUNCEMENT : layout::FOLD_WIN_NEXT_DEAL;
    stage::Action* deal = stage::Sequence::create(
        {stage::DelayTime::create(wait), stage::CallFunc::create([this] { table_.newDeal(); })});
    deal->setTag(kFoldWinDealTag);
    table_.runAction(deal);
}

void HandAnnouncements::hurry() {
    hurried_ = true;
    queue_.hurry(table_shortcuts::SKIPPED_ANNOUNCEMENT);
    // A fold win already waiting is paid now, or its next deal comes sooner.
    if (foldWin_) {
        table_.stopActionByTag(kFoldWinTag);
        showFoldWin();
    } else if (table_.getActionByTag(kFoldWinDealTag)) {
        dealAfterFoldWin();
    }
}

void HandAnnouncements::announceHeld() {
    std::vector<WinnerShown> result;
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
        table_.newDeal();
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
    if (seat <= 0 || !widget) return;
    cards_.reveal(seat, widget->getPosition());
}

void HandAnnouncements::levelReached(int level, std::uint64_t bonus) {
    heldLevelUps_.push_back({level, static_cast<int>(std::min<std::uint64_t>(bonus, INT32_MAX))});
    showHeldLevelUp();
}

void HandAnnouncements::showHeldLevelUp() {
    if (heldLevelUps_.empty() || table_.hasLeft() || table_.isTablePaused() || zq::ZQBaseDialog::hasDialogOn(&table_))
        return;
    const HeldLevelUp next = heldLevelUps_.front();
    heldLevelUps_.pop_front();
    DialogLevelUp* dialog = DialogLevelUp::create(&table_, next.level, next.bonus);
    if (!dialog) return;
    dialog->setListener(&table_);
    dialog->show();
    if (dialog->getParent() == &table_) {
        table_.pause();
        stage::log("level up: %d", next.level);
    }
}

}  // namespace poker
