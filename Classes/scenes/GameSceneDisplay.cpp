// The scene as the session's view: what a hand shows, as the session tells it, handed to
// the part that shows it. The timings are zero while the table plays unseen (no-human mode).

#include <cstdio>
#include <string>

#include "common/ZQServerHelper.h"
#include "dialogs/DialogGetFreeChips.h"
#include "profile/Settings.h"
#include "scenes/GameScene.h"
#include "scenes/GameSceneLayout.h"
#include "sound/SFX.h"
#include "stage/actions/Actions.h"
#include "stage/base/Log.h"
#include "stage/text/BitmapLabel.h"
#include "widgets/LevelPanel.h"
#include "widgets/PlayerGui.h"
#include "widgets/PotGui.h"

namespace layout = table_layout;

namespace {

// The format must take exactly one string. Text that does not fit is cut at 127 bytes plus the
// terminator, so a very long name shortens the notice and cannot overrun the buffer.
std::string notice(const char* format, const std::string& name) {
    char text[128];
    std::snprintf(text, sizeof text, format, name.c_str());
    return text;
}

// The waiting text is the last line, below any notices; the line break is added only when there is
// something above it.
std::string waitingMessage(std::string notices) {
    if (!notices.empty()) notices += '\n';
    return notices + layout::WAITING_MESSAGE;
}

}  // namespace

void GameScene::seatTaken(const poker::SeatShown& shown) {
    // A seat the widgets do not take gets neither a remembered score nor a notice.
    if (!seats.take(shown, isUnseen())) return;
    if (shown.seat == poker::TableSession::kHumanSeat) {
        // The score the human sits down with counts as already sent, so humanProfileChanged sends
        // only a score that differs from it.
        lastSentScore = shown.profile.score;
    } else if (!isUnseen() && !left) {
        notices.post(notice(layout::SITS_DOWN_MESSAGE, shown.profile.name));
    }
}

void GameScene::seatLeft(int seat) {
    if (seatCard.openSeat() == seat) seatCard.close();
    const poker::PlayerGui* widget = seats.at(seat);
    if (widget && seat != poker::TableSession::kHumanSeat && !isUnseen() && !left) {
        // The name is read from the widget, so this has to come before seats.leave.
        notices.post(notice(layout::LEAVES_MESSAGE, widget->getName()));
    }
    seats.leave(seat);
}
void GameScene::seatSitsOut(int seat) { seats.sitOut(seat); }

void GameScene::noHumanModeChanged(bool on) {
    SFX::setTableSilent(on);
    seats.setUnseen(on);
}

void GameScene::handStarting() {
    skipHand.handStarting();
    announcements.handStarting();
    seats.clearForHand();
    dealClock = 0;
    cards.clear();
}

void GameScene::dealerShown(int seat) { seats.showRole(seat, poker::ROLE_DEALER); }
void GameScene::smallBlindShown(int seat) { seats.showRole(seat, poker::ROLE_SMALL_BLIND); }
void GameScene::bigBlindShown(int seat) { seats.showRole(seat, poker::ROLE_BIG_BLIND); }
void GameScene::stackShown(int seat, std::uint64_t stack) { seats.showStack(seat, stack); }
void GameScene::currentSeatShown(int seat) { seats.showTurn(seat, this); }
void GameScene::handRankShown(int seat, int handType) { seats.showHandRank(seat, handType); }

void GameScene::cardDealt(int seat, int card, bool faceUp, bool last) {
    // A card for a seat out of range is dropped whole, its last flag included, so the final card
    // of a deal must carry a valid seat for the turns to start.
    if (seat < 0 || seat >= poker::SeatWidgets::kSeats) return;
    if (seat == 0 && cards.holeCards(0).empty()) dealClock = 0;
    // dealClock is the delay before this card leaves the dealer's seat, and it moves on only when
    // the deal call reports success. With a step of 0.1 and 18 such cards, the last leaves at 1.7
    // and the turns wait until 1.8.
    if (cards.deal(seat, card, faceUp, layout::SEAT_POSITIONS[seats.dealer()].widget, dealClock, [] { SFX::playDeal(); })) {
        dealClock = static_cast<float>(static_cast<double>(dealClock) + layout::DEAL_STEP);
    }
    if (!last) return;
    // With nobody watching there is nothing to wait for or fan out, so the turns start inside this
    // very call.
    if (isUnseen()) {
        session->startTurns();
        return;
    }
    // The session waits for startTurns, so the betting cannot begin before the cards are out and
    // fanned. As an action of this node, the wait also stops while a dialog pauses the table.
    runAction(stage::Sequence::create({stage::DelayTime::create(dealClock),
                                       stage::CallFunc::create([this] { cards.fanHumanCards(); }),
                                       stage::CallFunc::create([this] { session->startTurns(); })}));
}

void GameScene::humanToAct(const poker::HumanTurn& turn) { controls.open(turn); }

void GameScene::humanTurnClosed() {
    controls.close();
    controls.disable();
}

void GameScene::humanTimedOut(poker::Action action) {
    showBoardMessage(action == poker::CHECK ? layout::TIMED_OUT_CHECK_MESSAGE : layout::TIMED_OUT_FOLD_MESSAGE);
}

void GameScene::bidShown(int seat, poker::Action action, std::uint64_t amount) {
    // Guards the lookup in ACTION_WORDS as well as the seat. The rest copes with a seat that has
    // no widget: sounds and cards still follow the action.
    if (seat < 0 || seat >= poker::SeatWidgets::kSeats || action < poker::FOLD || action > poker::ALL_IN) return;
    poker::PlayerGui* widget = seats.at(seat);
    switch (action) {
        case poker::FOLD:
            if (widget) widget->setState(poker::PLAYER_OUT);
            SFX::playFold();
            break;
        case poker::CALL:
        case poker::BET: SFX::playBet(); break;
        case poker::RAISE: SFX::playRaise(); break;
        case poker::ALL_IN: SFX::playAllIn(); break;
        default: break;
    }
    if (widget) widget->say(layout::ACTION_WORDS[action]);
    if (action == poker::FOLD) {
        cards.fold(seat);
    } else if (action != poker::CHECK) {
        // The amount is the seat's total for the round, not the chips just added: a seat that bid
        // 50 and then raises to 200 shows 200. A check leaves the label as it was.
        cards.showBid(seat, amount);
    }
}

void GameScene::potsCollected(const std::vector<std::uint64_t>& amounts) {
    // The sound plays only if there were bids to collect, delayed to fit their flight; the pot
    // panel below is updated at once in either case.
    if (cards.collectBids()) {
        runAction(stage::Sequence::create(
            {stage::DelayTime::create(layout::POT_SOUND_DELAY), stage::CallFunc::create([] { SFX::playWin(); })}));
    }
    getPotGui()->updatePots(amounts);
}

void GameScene::streetShown(poker::GameState state) {
    // The range test keeps the index inside the streets that have a message; any other state shows
    // nothing.
    if (state >= poker::FLOP && state <= poker::RIVER) showBoardMessage(layout::STAGE_MESSAGES[state]);
}

void GameScene::boardCardsShown(poker::GameState street, const std::vector<int>& shown) {
    SFX::playDeal();
    cards.addBoard(street, shown);
}

void GameScene::winnersAnnounced(const std::vector<poker::WinnerShown>& winners) { announcements.winners(winners); }

void GameScene::foldWinAnnounced(int seat, std::uint64_t amount, std::uint64_t stackAfter) {
    announcements.foldWin(seat, amount, stackAfter);
}

void GameScene::levelReached(int level, std::uint64_t bonus) { announcements.levelReached(level, bonus); }

void GameScene::humanProfileChanged(const poker::PlayerInfo& profile) {
    getLevelPanel()->refresh(profile);
    seats.showHumanProfile(profile);
    const std::string nick = Settings::getNickName();
    // Sent only when the score has changed and a nickname is set. After 120 was last sent, another
    // change at 120 sends nothing and one at 135 sends once.
    if (profile.score != lastSentScore && !nick.empty()) zq::ZQServerHelper::sendScore(nick, profile.score);
    lastSentScore = profile.score;
}

void GameScene::freeChipsOffered(int level) { offerFreeChips(level); }
void GameScene::getChipsShown(bool shown) { getChips.show(shown); }

void GameScene::offerFreeChips(int level) {
    poker::DialogGetFreeChips* dialog = poker::DialogGetFreeChips::create(this, level);
    if (!dialog) return;
    dialog->setListener(this);
    dialog->show();
    // Scripts that drive the window wait for this line before they answer.
    if (dialog->getParent() == this) stage::log("free chips offered: level %d", level);
}

void GameScene::tableMessage(poker::TableMessage message) {
    switch (message) {
        case poker::TableMessage::WAITING_FOR_PLAYERS:
            // The session cannot deal a hand to fewer than two: say so (after who has just
            // left, which is why), and ask again later.
            showBoardMessage(waitingMessage(notices.take(layout::NOTICE_LINES - 1)).c_str());
            retrySeatingLater();
            break;
        case poker::TableMessage::AVATAR_CHANGED: showBoardMessage(layout::AVATAR_MESSAGE); break;
    }
}

void GameScene::retrySeatingLater() {
    // newDeal may bring the same message back, which schedules another try, so the table keeps
    // asking once per winner delay until a hand can be dealt. A paused table does not ask.
    runAction(stage::Sequence::create(
        {stage::DelayTime::create(winnerDelay), stage::CallFunc::create([this] { newDeal(); })}));
}

void GameScene::showBoardMessage(const char* text, float stay) {
    // The round's bets and the human's hand line stay readable: the message narrows or
    // rises to pass them.
    std::vector<stage::Rect> lying = cards.betBoxes();
    const stage::BitmapLabel* line = handLine.label();
    // A hidden or empty hand line takes up no space the player can see, so the message need not
    // avoid it.
    if (line && line->isVisible() && !line->getString().empty()) lying.push_back(line->getBoundingBox());
    furniture.showBoardMessage(text, lying, stay);
}
