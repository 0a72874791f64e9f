// The end of a hand as the session tells it, paid and stored already: the paced
// announcements of a showdown or a fold win, the revealed cards, the level panel and the
// level-up celebration.

#include <algorithm>
#include <cstdio>

#include "sound/SFX.h"
#include "common/ZQServerHelper.h"
#include "dialogs/DialogLevelUp.h"
#include "profile/NumberFormat.h"
#include "profile/Settings.h"
#include "scenes/GameScene.h"
#include "scenes/GameSceneLayout.h"
#include "stage/actions/Actions.h"
#include "stage/base/Log.h"
#include "stage/text/BitmapLabel.h"
#include "widgets/BidUi.h"
#include "widgets/Card.h"
#include "widgets/LevelPanel.h"
#include "widgets/PlayerGui.h"
#include "widgets/PotGui.h"

namespace layout = table_layout;

namespace {

// A chip label that waits hidden at the pot until its winner is paid.
poker::BidUi* winningsLabel(stage::Node* table, int seat, std::uint64_t amount) {
    // The table owns the label once it is added; the winner's record only points at it. Returns
    // null if the label cannot be made, which flyToWinner accepts.
    poker::BidUi* label = poker::BidUi::create(seat, amount);
    if (!label) return nullptr;
    label->setPosition(layout::POT_POSITION);
    label->setAnchorPoint(stage::Vec2(0.5f, 0.5f));
    label->setVisible(false);
    table->addChild(label, layout::Z_FLYING);
    return label;
}

void flyToWinner(poker::BidUi* label, const poker::PlayerGui* widget) {
    if (!label || !widget) return;
    label->setVisible(true);
    // The label removes itself on landing, so the pointer must not be used after the flight.
    label->runAction(stage::Sequence::create(
        {stage::MoveTo::create(layout::WINNINGS_FLIGHT, widget->getPosition()), stage::RemoveSelf::create()}));
}

}  // namespace

void GameScene::winnersAnnounced(const std::vector<poker::WinnerShown>& winners) {
    if (unseen()) {
        // Nothing is animated while the table plays unseen. The result is kept whole, and the flag
        // tells a showdown from a fold win when it is announced later.
        pendingWinners = winners;
        pendingFoldWin = false;
        return;
    }
    std::vector<std::unique_ptr<poker::WinnerData>> records;
    // Going by seat puts the records in seat order, whatever the order of the winners. With no
    // winners the loop is skipped and an empty list is scheduled.
    for (int seat = 0; seat < layout::SEAT_COUNT && !winners.empty(); ++seat) {
        poker::PlayerGui* widget = seats[seat];
        if (!widget) continue;
        bool reveal = false;
        for (const poker::WinnerShown& w : winners) {
            const poker::PlayerGui* winnerWidget = getSeat(w.seat);
            // A seat shows its cards if it won or if its hand rank equals a winner's. When seat 3
            // wins with rank 5, seat 6 with rank 5 is revealed too and seat 7 with rank 2 is not.
            // Seats that are out stay hidden, as tested below.
            reveal = reveal || w.seat == seat || (winnerWidget && winnerWidget->handRank == widget->handRank);
        }
        if (widget->getState() != poker::PLAYER_OUT) {
            widget->setState(poker::PLAYER_NORMAL);
            if (reveal) showDown(seat);
        }
        for (const poker::WinnerShown& w : winners) {
            // A seat listed twice gets two records, each with its own amount and chip label.
            if (w.seat != seat) continue;
            auto record = std::make_unique<poker::WinnerData>();
            record->seat = seat;
            record->amount = w.amount;
            record->stackAfter = w.stackAfter;
            record->human = w.human;
            record->widget = widget;
            record->chipsLabel = winningsLabel(this, seat, w.amount);
            record->handType = w.handType;
            record->handValue = static_cast<int>(w.handValue);
            record->cards = w.cards;
            records.push_back(std::move(record));
        }
    }
    winnerQueue.schedule(std::move(records));
}

void GameScene::showWinner(std::unique_ptr<poker::WinnerData> data) {
    if (!data) return;
    // Takes the highlight off the winner announced before, so only the current one stands out.
    // Seats that are out keep that state.
    for (poker::PlayerGui* widget : seats) {
        if (widget && widget->getState() != poker::PLAYER_OUT) widget->setState(poker::PLAYER_NORMAL);
    }
    cards.markWinner(data->seat, data->cards, !data->human);

    poker::PlayerGui* widget = data->widget;
    if (widget) {
        reorderChild(widget, layout::Z_WINNER_WIDGET);
        widget->setState(poker::PLAYER_WINNER);
        // Only the display changes here: the session has already paid the chips, and stackAfter is
        // its figure, not a sum made by the scene.
        widget->setCash(data->stackAfter);
    }
    SFX::playWin();
    potGui->removeCash(data->amount);
    flyToWinner(data->chipsLabel, widget);

    // A type outside 0 to 8 is treated as 0 to keep the table lookup in range, so 9 becomes 0. A
    // type with an empty name is shown as the high card.
    const int type = data->handType >= 0 && data->handType <= 8 ? data->handType : 0;
    const char* hand = *layout::HAND_NAMES[type] ? layout::HAND_NAMES[type] : layout::HIGH_CARD;
    char message[256];
    std::snprintf(message, sizeof message, layout::WINNER_MESSAGE, widget ? widget->getName().c_str() : "", hand,
                  poker::formatNumberWithCommas(data->amount).c_str());
    showBoardMessage(message);
    // Only the final record clears the panel, since earlier ones still have winners waiting for
    // their share.
    if (data->last) potGui->reset();
}

void GameScene::foldWinAnnounced(int seat, std::uint64_t amount, std::uint64_t stackAfter) {
    if (unseen()) {
        poker::WinnerShown winner;
        winner.seat = seat;
        winner.amount = amount;
        winner.stackAfter = stackAfter;
        // Stored in the same list as showdown winners, with the flag set so that it is announced
        // as a fold win.
        pendingWinners = {winner};
        pendingFoldWin = true;
        return;
    }
    auto record = std::make_unique<poker::WinnerData>();
    record->seat = seat;
    record->amount = amount;
    record->stackAfter = stackAfter;
    record->human = isHumanSeat(seat);
    record->widget = getSeat(seat);
    record->chipsLabel = winningsLabel(this, seat, amount);
    // The record waits in a member because it is needed only after the delay; showWinnerAllFold
    // takes it from there.
    foldWin = std::move(record);
    runAction(stage::Sequence::create({stage::DelayTime::create(layout::FOLD_WIN_DELAY),
                                       stage::CallFunc::create([this] { showWinnerAllFold(); })}));
}

void GameScene::showWinnerAllFold() {
    // Moving the record out first lets it be shown only once: a second call finds nothing and
    // returns before it could schedule another deal.
    std::unique_ptr<poker::WinnerData> data = std::move(foldWin);
    if (!data) return;
    SFX::playWin();
    poker::PlayerGui* widget = data->widget;
    if (widget) {
        reorderChild(widget, layout::Z_WINNER_WIDGET);
        widget->setState(poker::PLAYER_WINNER);
        widget->setCash(data->stackAfter);
    }
    potGui->removeCash(data->amount);
    flyToWinner(data->chipsLabel, widget);
    // A fold win asks for the next hand itself, after the chips have had time to land.
    runAction(stage::Sequence::create({stage::DelayTime::create(layout::FOLD_WIN_NEXT_DEAL),
                                       stage::CallFunc::create([this] { newDeal(); })}));
}

void GameScene::showDown(int seat) {
    // Seat 0, the human's, is never revealed here, and a seat without a widget has no position to
    // reveal at.
    if (seat <= 0 || seat >= layout::SEAT_COUNT || !seats[seat]) return;
    cards.reveal(seat, seats[seat]->getPosition());
}

void GameScene::humanProfileChanged(const poker::PlayerInfo& profile) {
    levelPanel->refresh(profile);
    if (poker::PlayerGui* human = seats[poker::TableSession::kHumanSeat]) {
        human->info = profile;
        human->setName(profile.name);
    }
    const std::string nick = Settings::getNickName();
    if (profile.score != lastSentScore && !nick.empty()) zq::ZQServerHelper::sendScore(nick, profile.score);
    lastSentScore = profile.score;
}

void GameScene::levelReached(int level, std::uint64_t bonus) {
    // The bonus is capped before it is narrowed to int: 3,000,000,000 becomes 2,147,483,647, where
    // a plain cast could turn negative.
    queueLevelUp(level, static_cast<int>(std::min<std::uint64_t>(bonus, INT32_MAX)));
}

void GameScene::queueLevelUp(int level, int bonus) {
    // Queued even when it could be shown at once, so several level-ups appear in the order they
    // were reached.
    heldLevelUps.push_back({level, bonus});
    showHeldLevelUp();
}

// The celebration comes when no other dialog is up; the table pauses only while it shows.
void GameScene::showHeldLevelUp() {
    // Returning here leaves the queue untouched, so a later call can still show the level-up. Each
    // call shows at most one.
    if (heldLevelUps.empty() || left || tablePaused || zq::ZQBaseDialog::hasDialogOn(this)) return;
    // Copied, because pop_front destroys the element a reference would point to.
    const HeldLevelUp next = heldLevelUps.front();
    heldLevelUps.pop_front();
    poker::DialogLevelUp* dialog = poker::DialogLevelUp::create(this, next.level, next.bonus);
    if (!dialog) return;
    dialog->setListener(this);
    dialog->show();
    // Pausing for a dialog that never appeared would leave the table stopped, with no dismissal to
    // start it again.
    if (dialog->getParent() == this) {
        pause();
        stage::log("level up: %d", next.level);
    }
}
