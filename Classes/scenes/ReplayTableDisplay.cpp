// The replay table as its replay's view: what each step shows, on the live table's parts
// (seats, cards, pot panel), at once while steps before the one reached are shown.

#include <cstdio>
#include <string>

#include "profile/NumberFormat.h"
#include "scenes/ReplayLayout.h"
#include "scenes/ReplayTable.h"
#include "sound/SFX.h"
#include "stage/actions/Actions.h"
#include "stage/text/BitmapLabel.h"
#include "widgets/Card.h"
#include "widgets/PlayerGui.h"
#include "widgets/PotGui.h"

namespace poker {

namespace layout = table_layout;
namespace rlayout = replay_layout;

// The table's sounds, heard also where the table group is muted for a table playing unseen
// (the one the menu prepares); none while steps are shown at once.
void ReplayTable::sound(void (*play)()) {
    if (instant_) return;
    // The flag is shared with the live table, so its old value goes back once play() has returned;
    // an unseen table that was muted stays muted afterwards.
    const bool silent = SFX::isTableSilent();
    SFX::setTableSilent(false);
    play();
    SFX::setTableSilent(silent);
}

// --- The view ----------------------------------------------------------------------------

void ReplayTable::seatTaken(const SeatShown& shown) {
    if (!seats_->take(shown, instant_)) return;
    seats_->setTimerEnabled(false);
}

// The deal clock goes back to zero with the cards, so the first card of the new hand leaves
// without a delay left over from the last deal.
void ReplayTable::handStarting() {
    seats_->clearForHand();
    cards_->clear();
    dealClock_ = 0;
}

void ReplayTable::stackShown(int seat, std::uint64_t stack) { seats_->showStack(seat, stack); }
void ReplayTable::dealerShown(int seat) { seats_->showRole(seat, ROLE_DEALER); }
void ReplayTable::smallBlindShown(int seat) { seats_->showRole(seat, ROLE_SMALL_BLIND); }
void ReplayTable::bigBlindShown(int seat) { seats_->showRole(seat, ROLE_BIG_BLIND); }
void ReplayTable::currentSeatShown(int seat) { seats_->showTurn(seat, nullptr); }

void ReplayTable::cardDealt(int seat, int card, bool faceUp, bool last) {
    if (seat < 0 || seat >= SeatWidgets::kSeats) return;
    // The cards start from the dealer's widget, so seats_->dealer() must already name a seat of
    // SEAT_POSITIONS when the first card is dealt.
    const stage::Vec2 from = layout::SEAT_POSITIONS[seats_->dealer()].widget;
    // dealClock_ is the delay before this card leaves, and only a card that deal() accepts moves
    // it on: the first waits 0, the second DEAL_STEP, the third twice that. While steps are shown
    // at once seen() gives 0, so the clock stands still. update() reads the same clock to keep
    // autoplay from stepping on before the deal is over.
    if (cards_->deal(seat, card, faceUp, from, dealClock_, [this] { sound(SFX::playDeal); })) {
        dealClock_ = static_cast<float>(static_cast<double>(dealClock_) + seen(layout::DEAL_STEP));
    }
    if (!last) return;
    if (instant_) {
        landDealtCards();
    } else {
        stage::Action* fan = stage::Sequence::create(
            {stage::DelayTime::create(dealClock_), stage::CallFunc::create([this] { cards_->fanHumanCards(); })});
        // The tag lets clearTable() stop a fan still waiting when the table is shown again. It
        // stops it on this layer, so the layer has to be the node that runs it.
        fan->setTag(kFanActionTag);
        runAction(fan);
    }
}

// Shown at once: every hole card where it lands, the human's fanned out, with nothing of the
// deal's flights left to move them afterwards.
void ReplayTable::landDealtCards() {
    for (int seat = 0; seat < SeatWidgets::kSeats; ++seat) {
        const std::vector<Card*>& held = cards_->holeCards(seat);
        const layout::SeatPoints& points = layout::SEAT_POSITIONS[seat];
        // Seat 0 is the human's. A hand of one card is not fanned and lies straight on its landing
        // point.
        const bool fanned = seat == 0 && held.size() == 2;
        for (std::size_t i = 0; i < held.size() && i < 2; ++i) {
            Card* card = held[i];
            // The flight has to stop before the position is set, or it would carry the card off
            // again on the next frame.
            card->stopAllActions();
            card->setOpacity(255);
            stage::Vec2 at = i == 0 ? points.firstCard : points.secondCard;
            if (fanned) {
                at.x += i == 0 ? -layout::FAN_SHIFT.x : layout::FAN_SHIFT.x;
                card->setRotation(i == 0 ? layout::FAN_FIRST_TURN : layout::FAN_SECOND_TURN);
            }
            card->setPosition(at);
        }
    }
}

void ReplayTable::bidShown(int seat, Action action, std::uint64_t roundTotal) {
    // The range check on the action also guards the ACTION_WORDS lookup below, which uses it as an
    // index.
    if (seat < 0 || seat >= SeatWidgets::kSeats || action < FOLD || action > ALL_IN) return;
    PlayerGui* widget = seats_->at(seat);
    if (action == FOLD && widget) widget->setState(PLAYER_OUT);
    switch (action) {
        case FOLD: sound(SFX::playFold); break;
        case CALL:
        case BET: sound(SFX::playBet); break;
        case RAISE: sound(SFX::playRaise); break;
        case ALL_IN: sound(SFX::playAllIn); break;
        default: break;
    }
    if (widget) widget->say(layout::ACTION_WORDS[action]);
    if (action == FOLD) {
        // With every card shown a folded hand stays, dimmed, for the player to see.
        if (showAll_) {
            for (Card* card : cards_->holeCards(seat)) card->setState(CARD_DARK);
        } else {
            cards_->fold(seat);
        }
    } else if (action != CHECK) {
        // The label is given the seat's total for the round, not what this action added. A check
        // leaves the seat's label as it was.
        cards_->showBid(seat, roundTotal);
    }
}

void ReplayTable::potsCollected(const std::vector<std::uint64_t>& pots) {
    cards_->collectBids();
    potGui_->updatePots(pots);
}

void ReplayTable::streetShown(GameState street) {
    seats_->showAllNormal();
    // Streets outside FLOP to RIVER only reset the seats and put up no message.
    if (street >= FLOP && street <= RIVER) showMessage(layout::STAGE_MESSAGES[street], 1.0f);
}

void ReplayTable::boardCardsShown(GameState street, const std::vector<int>& shown) {
    sound(SFX::playDeal);
    cards_->addBoard(street, shown);
}

void ReplayTable::handRankShown(int seat, int handType) { seats_->showHandRank(seat, handType); }

void ReplayTable::holeCardsTurned(int seat, bool faceUp) {
    if (seat < 0 || seat >= SeatWidgets::kSeats) return;
    PlayerGui* widget = seats_->at(seat);
    // Only another seat's cards turning up in the step reached are revealed with animation. The
    // human's cards, cards turning down and steps shown at once take the plain turn below.
    if (faceUp && !instant_ && widget && seat != 0) {
        cards_->reveal(seat, widget->getPosition());
        return;
    }
    for (Card* card : cards_->holeCards(seat)) {
        // A card is turned only when it shows the wrong side: face down while faceUp is true, or
        // face up while it is false. Repeating the call therefore changes nothing.
        if (card->isFaceDown() == faceUp) card->rotateNoAnim();
    }
}

void ReplayTable::winnersAnnounced(const std::vector<WinnerShown>& winners) {
    seats_->showAllNormal();
    std::string names;
    std::uint64_t total = 0;
    for (const WinnerShown& w : winners) {
        // A winner without a widget is left out of the names, but the share still counts in the
        // total taken from the pot.
        if (PlayerGui* widget = seats_->at(w.seat)) {
            widget->setState(PLAYER_WINNER);
            if (!names.empty()) names += ", ";
            names += widget->getName();
        }
        seats_->showStack(w.seat, w.stackAfter);
        total += w.amount;
    }
    if (winners.empty()) return;
    // The shares leave the pot panel as one sum: two winners of 150 each take 300 off it, and the
    // split line names both with 300.
    potGui_->removeCash(total);
    std::vector<int> winnerSeats;
    for (const WinnerShown& w : winners) winnerSeats.push_back(w.seat);
    // The first winner's cards and hand type stand for all the winners, in the marking and in the
    // message.
    cards_->markWinners(winnerSeats, winners[0].cards);
    // A hand type outside 0 to 8 is read as 0, which keeps the HAND_NAMES lookup in range; a type
    // with no name of its own is called by HIGH_CARD.
    const int type = winners[0].handType >= 0 && winners[0].handType <= 8 ? winners[0].handType : 0;
    const char* hand = *layout::HAND_NAMES[type] ? layout::HAND_NAMES[type] : layout::HIGH_CARD;
    char message[256];
    std::snprintf(message, sizeof message, winners.size() > 1 ? rlayout::SPLIT_LINE : rlayout::WINNER_LINE, names.c_str(),
                  formatNumberWithCommas(total).c_str(), hand);
    showMessage(message, rlayout::WINNER_LINE_SCALE);
    sound(SFX::playWin);
}

// A win by folds names no hand and marks no cards, so the line has only the winner and the amount.
void ReplayTable::foldWinAnnounced(int seat, std::uint64_t amount, std::uint64_t stackAfter) {
    seats_->showAllNormal();
    PlayerGui* widget = seats_->at(seat);
    if (widget) widget->setState(PLAYER_WINNER);
    seats_->showStack(seat, stackAfter);
    potGui_->removeCash(amount);
    char message[256];
    std::snprintf(message, sizeof message, rlayout::FOLD_WIN_LINE, widget ? widget->getName().c_str() : "",
                  formatNumberWithCommas(amount).c_str());
    showMessage(message, rlayout::WINNER_LINE_SCALE);
    sound(SFX::playWin);
}

}  // namespace poker
