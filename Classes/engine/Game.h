#pragma once
// The rules engine of one table: deals a hand, posts the blinds, asks one seat after
// another for a move, applies the moves, closes each betting round into the pots, opens
// the next street and settles the hand at the showdown. It advances only in its per-frame
// tick on the main thread, one queued move per tick; computer seats decide on threads of
// their own and queue their answers (see Player).
//
// Lifetime: reference counted. The creator holds one reference, the scheduler one while
// the tick runs, and every announced but not yet applied move one more. When the table
// goes away (detachDisplayAndRelease) a seat still thinking keeps the game alive; the
// ticks that follow drop those references without applying anything, and the game stops
// its tick, and so frees itself, when nothing else holds it.
//
// Where this engine departs from what a reader might assume:
//   - the odd chips of a split pot go one each to the tied winners, in seat order from
//     the left of the button (nothing is lost);
//   - a seat without chips is not dealt in; a bid that uses a seat's whole stack is an
//     all-in, also when the seat had already bid in the round;
//   - the first seat to act before the flop is never one the blinds put all in;
//   - at most 23 seats are dealt in (one deck's worth); any more sit the hand out, logged;
//   - a pot naming only seats that have left goes to the best hand, logged;
//   - chips of a round's highest bid that nobody matched go back to their seat (showCash)
//     when the round closes: they are never in a pot, a Winner or a fold win;
//   - raises follow RaiseRule: a bet or raise below the smallest legal total is applied
//     as that total (an all-in when it takes the stack), and a raise by a seat that may
//     only call or fold is applied as a call; an all-in for less is always taken.

#include <deque>
#include <memory>
#include <cstdint>
#include <vector>

#include "engine/Bid.h"
#include "engine/Deck.h"
#include "engine/GameInterface.h"
#include "engine/GuiInterface.h"
#include "engine/Pot.h"
#include "engine/PokerTypes.h"
#include "engine/PotResult.h"
#include "engine/RaiseRule.h"
#include "engine/Winner.h"
#include "handeval/handeval.h"
#include "stage/base/RefCounted.h"
#include "stage/base/Scheduler.h"

namespace poker {

class Player;

class Game : public GameInterface, public stage::RefCounted {
public:
    // `gui` is borrowed; the table clears it before it goes away. `bigBlind` is widened
    // with its sign. The tick is registered with `scheduler` (borrowed, must outlive the
    // game) at priority 0.
    Game(GuiInterface* gui, int maxPlayers, int bigBlind, stage::Scheduler& scheduler = stage::Scheduler::shared());

    // GameInterface
    StdDeck_CardMask getBoardCards() override;
    GameState getGameState() override;
    void onPlayerAction(Player* player, Action action, unsigned long long amount) override;
    unsigned long long getTotalPot() override;
    unsigned long long getMaxBid() override;
    unsigned long long getPlayerBid(Player* player) override;
    std::vector<Player*> getActivePlayers() override;
    int countActivePlayers() override { return static_cast<int>(activeSeatCount()); }
    int getButtonSeat() override;
    unsigned long long getPossibleMinBid() override;
    // The smallest legal bet or raise total for the seat (the human's picker starts there).
    unsigned long long getMinRaiseTotal(Player* player) override;
    bool mayRaise(Player* player) override;

    // The per-frame tick: applies at most one queued move. `dt` is not used.
    void update(float dt) override;

    // Self-play: an answer is applied as soon as it is given, on the giving thread (a
    // seat's worker, which holds the game lock through its turn), and the next seat is
    // asked from there. A turn then costs one hand-over between threads, from one seat's
    // worker to the next, instead of two through the main thread. The display is called on
    // the seats' workers (always under the game lock, one thread at a time) and answers
    // hold no reference: the table must not go while a seat thinks, and the first turn is
    // asked for after newDeal has returned (the seats play on while the caller goes on).
    // Set between hands.
    void setAnswersAppliedAtOnce(bool atOnce) { answersAtOnce_ = atOnce; }
    bool answersAppliedAtOnce() const { return answersAtOnce_; }

    // Pause and resume the tick. A seat thinking meanwhile still queues its answer.
    void pause();
    void resume();

    // The table's farewell: forgets the display, drops the caller's reference and, when
    // only the scheduler's is left, stops the tick, which frees the game. The caller must
    // not use the game afterwards.
    void detachDisplayAndRelease();

    // Seats a new player (owned by the game) and returns it.
    Player* addPlayer(PlayerType type, unsigned long long cash, int id);

    // Deals a hand to the seats with chips: places the button and the blinds, posts the
    // blinds and deals the hole cards.
    void newDeal();
    // Asks `current` for a move.
    void nextTurn();
    // The computer seats play the rest of this hand without think time; one sleeping out
    // its think time now answers at once. The next deal's resetPlayers ends it.
    void hurryHand();

    void humanCall();
    void humanCheck();
    void humanFold();
    void humanBet(unsigned long long total);
    void humanRaise(unsigned long long total);
    void humanAllIn(unsigned long long total);

    void resetPlayers();
    // Between hands only. A seat not at the table is ignored.
    void removePlayer(Player* player);
    Player* getPlayer(int id);
    bool isHuman(int id);
    Player* getHumanPlayer();
    // The only seat that has not folded, or null.
    Player* isAllPlayersFoldExceptOne();

    // The hand's state; the table reads `players` and `current` and writes `minBid`.
    std::deque<Bid> pendingActions;
    GuiInterface* gui;
    Deck deck;
    int maxPlayers;
    GameState state = PREFLOP;
    // The seats in the order they were seated. Borrowed pointers into `seats_`, which owns
    // them: the display and seat interfaces name seats by plain pointers, so the list the
    // table reads stays one of pointers.
    std::vector<Player*> players;
    StdDeck_CardMask board{};
    unsigned long long minBid;
    std::vector<Bid> bids;
    Player* dealer = nullptr;
    Player* bigBlind = nullptr;
    Player* smallBlind = nullptr;
    Player* current = nullptr;
    std::vector<Pot> pots;
    bool headsUp = false;

    // The card indices that make up the hand `value` from `holeCards` and the board.
    std::vector<int> searchWinComb(std::uint32_t value, StdDeck_CardMask holeCards);

    // How each pot of the last settled hand was paid (a showdown or a fold win), main pot
    // first; ready when showWinners or showWinnerAllOpponentsFold is called, cleared by
    // the next deal. Pots that held no chips are left out.
    const std::vector<PotResult>& potResults() const { return potResults_; }

protected:
    ~Game() override;

private:
    // The steps of newDeal.
    void clearHand();
    // The seats with chips, at most one deck's worth; `satOut` counts those left over.
    std::vector<Player*> seatsDealtIn(int& satOut);
    // False when nobody can be dealt to.
    bool placeButtonAndBlinds();
    void postBlinds();
    void dealHoleCards(const std::vector<Player*>& inHand);

    Bid putBid(Bid bid);
    bool isBiddingDone();
    // The seats that can still act (getActivePlayers().size(), without making the list).
    size_t activeSeatCount() const;
    void nextGameState();
    Player* findNextPlayer(Player* from);
    Player* findNextPlayerAfter(int seat);
    void switchToNextPlayer();
    void announceHuman(Action action, unsigned long long amount);
    // Applies an answer taken off the queue: the bid, the round's close, the next turn or
    // the showdown.
    void applyAnswer(Bid bid);
    // Applies the queued answers in order, those they lead to included (setAnswersAppliedAtOnce).
    void applyQueuedAnswers();
    std::vector<Action> allowedActions(Player* seat);
    // Gives the chips of the round's highest bid that no other bid matched (folded bids
    // count as matched) back to their seat, before the round goes into the pots.
    void returnUncalledChips();
    void closeRound(Player* lastStanding);
    // The bid as the raise rule lets it stand (see the header's list).
    Bid legalBid(Bid bid);
    // putBid, and the raise rule told of it.
    Bid applyBid(Bid bid, bool acted);

    void showdown();
    void openBoardAndCheckWinner();
    void checkWinner();
    // Each seat's hand value (0 for a folded seat), announced as it is found.
    std::vector<std::uint32_t> evaluateHands();
    // The seats whose value is `best`, as winners of nothing yet; their values become 0.
    std::vector<Winner> takeGroupOf(std::uint32_t best, std::vector<std::uint32_t>& values);
    // Pays the group every pot it may take (and every pot no seat at the table can), and
    // drops those pots with their result indices. Returns how many of those named only
    // seats that are not at the table.
    int payGroup(std::vector<Winner>& group, std::vector<PotResult>& results, std::vector<size_t>& resultOfPot);
    // Some seat the pot names is at the table now.
    bool namesSeatAtTable(const Pot& pot) const;
    // Adds `amount` to the winners, odd chips one each from the left of the button.
    void splitPot(unsigned long long amount, std::vector<Winner*>& sharers);
    // Splits `pot` among `sharers` and keeps the shares in `result`.
    void payPot(const Pot& pot, std::vector<Winner*>& sharers, PotResult& result);
    static PotResult resultOf(const Pot& pot);

    std::vector<std::unique_ptr<Player>> seats_;  // owns every seat in `players`
    std::vector<PotResult> potResults_;
    stage::Scheduler& scheduler_;
    int dealerSeat_ = -1;  // seat number of the last button, kept when that seat leaves
    RaiseRule raises_;     // of the current betting round
    bool answersAtOnce_ = false;
    bool applyingAnswers_ = false;  // applyQueuedAnswers is on the stack
};

}  // namespace poker
