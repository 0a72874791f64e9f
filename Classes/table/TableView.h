#pragma once
// What a table session asks a screen to show, in the session's own words: seats by number,
// chips as values, never the engine's seats. A screen implements it and keeps only layout,
// widgets, animations, the pacing of announcements and input; it answers through the
// session's operations (startTurns after the deal is shown, dealNextHand after the hand's
// announcements, the human's moves). Every operation does nothing by default, so a view
// overrides what it shows and an empty view needs nothing at all.
//
// Calls arrive on the main thread, from the session's operations or the game's tick. A
// view must not call back into the session during a call, except where an operation says
// so.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/PokerTypes.h"
#include "profile/PlayerInfo.h"
#include "table/ActionButtons.h"

namespace poker {

// A seat as the screen shows it.
struct SeatShown {
    int seat = 0;
    PlayerInfo profile;     // the profile's chips are the stack
    bool newcomer = false;  // arrived during a hand: it sits that hand out
};

// The human's turn: the allowed actions and the numbers the buttons and picker show.
struct HumanTurn {
    std::vector<Action> actions;
    TurnNumbers numbers;
    ActionButtonsPlan plan;
};

// One pot's part of a showdown winner's take.
struct PotTaken {
    int pot = 0;  // 0 the main pot, then the side pots in the order they arose
    std::uint64_t amount = 0;
};

// One winner of a showdown, as announced.
struct WinnerShown {
    int seat = 0;
    std::uint64_t amount = 0;      // all it takes from every pot
    std::uint64_t stackAfter = 0;  // paid already
    int handType = 0;
    std::uint32_t handValue = 0;
    std::vector<int> cards;  // the cards that make the hand
    bool human = false;
    // What it took from each pot, as paid (odd chips included), adding up to `amount`;
    // empty when the pots are not known (then the take is announced as one).
    std::vector<PotTaken> pots;
};

enum class TableMessage {
    WAITING_FOR_PLAYERS,  // fewer than two seats can play: the view retries dealNextHand later
    AVATAR_CHANGED,       // the new picture comes with the next visit
};

class TableView {
public:
    virtual ~TableView() = default;

    // Seating.
    virtual void seatTaken(const SeatShown&) {}
    virtual void seatLeft(int /*seat*/) {}
    virtual void seatSitsOut(int /*seat*/) {}
    // A new hand is about to be dealt: the board and the seats' hands are cleared.
    virtual void handStarting() {}
    virtual void stackShown(int /*seat*/, std::uint64_t /*stack*/) {}

    // The hand.
    virtual void dealerShown(int /*seat*/) {}
    virtual void smallBlindShown(int /*seat*/) {}
    virtual void bigBlindShown(int /*seat*/) {}
    virtual void currentSeatShown(int /*seat*/) {}
    // `faceUp` for the human's cards. After the last card the view shows the deal, then
    // calls startTurns (it may do so during this call).
    virtual void cardDealt(int /*seat*/, int /*card*/, bool /*faceUp*/, bool /*last*/) {}
    virtual void humanToAct(const HumanTurn&) {}
    // The human's turn has ended (moved, timed out or left): buttons off, clock stopped.
    virtual void humanTurnClosed() {}
    // The turn clock made the human's move (CHECK or FOLD), just before its bid is shown.
    virtual void humanTimedOut(Action) {}
    virtual void bidShown(int /*seat*/, Action, std::uint64_t /*roundTotal*/) {}
    // The round's bids went into the pots (amounts, main pot first).
    virtual void potsCollected(const std::vector<std::uint64_t>& /*pots*/) {}
    virtual void streetShown(GameState) {}
    // The street's new cards (three on the flop, one after).
    virtual void boardCardsShown(GameState, const std::vector<int>& /*cards*/) {}
    virtual void handRankShown(int /*seat*/, int /*handType*/) {}

    // The end of the hand: chips are paid and profiles saved before these calls. The view
    // announces at its own pace and then calls dealNextHand.
    virtual void winnersAnnounced(const std::vector<WinnerShown>&) {}
    virtual void foldWinAnnounced(int /*seat*/, std::uint64_t /*amount*/, std::uint64_t /*stackAfter*/) {}

    // The human's profile changed (experience, chips, settings): the level panel follows.
    virtual void humanProfileChanged(const PlayerInfo&) {}
    virtual void levelReached(int /*level*/, std::uint64_t /*bonus*/) {}
    // The human has no chips and no automatic refill: the view asks, then calls
    // refillHuman or declineFreeChips.
    virtual void freeChipsOffered(int /*level*/) {}
    // After the question was declined and while the human's stack is empty (automatic
    // refill off), the view keeps a way to take the chips; it calls getChips.
    virtual void getChipsShown(bool /*shown*/) {}
    virtual void tableMessage(TableMessage) {}
    // The table plays unseen (its first hand before it is shown): no animation takes time.
    virtual void noHumanModeChanged(bool /*unseen*/) {}
};

}  // namespace poker
