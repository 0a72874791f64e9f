#pragma once
// One table without a screen: owns the rules engine's game and is its display, seats the
// players before each deal, pays every pot through one function, awards experience and
// level-ups, refills and sits out the human, stores the profiles, seats newcomers, and
// takes the human's moves. What it decides it tells its TableView (seat numbers and
// values) and, as the records of HandEvents.h, every TableObserver.
//
// The one owner of the seats' chips outside the engine: a seat's stack is the engine's
// seat stack, and the profile the session stores and shows is made from that same value
// (profileOf), so the stored human never holds chips it has bid.
//
// Two ways to seat a table:
//   - with the roster (Options::roster): the game's table. The human and the opponents
//     come from the stored profiles, opponents leave and arrive by the seating rules, and
//     every change of the human's chips or experience is stored at once;
//   - without it: the caller seats players with seatPlayer and refills them with
//     refillSeat (the self-play command); nothing is stored and nobody leaves or arrives.
//
// The flow of a hand: dealNextHand seats and deals; the view shows the deal and calls
// startTurns; the game's tick (on the scheduler the session was given) plays the hand,
// asking the view for the human's move (humanToAct), which comes back as fold, check,
// call, raiseTo, allIn or timerRanOut; at the end the chips are paid and stored and the
// view announces the winners at its pace, then calls dealNextHand again.
//
// Main thread only; the seats' threads reach the session only through the game's tick.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/GuiInterface.h"
#include "profile/GameSpeed.h"
#include "profile/PlayerInfo.h"
#include "profile/StyleNames.h"
#include "stage/base/Ref.h"
#include "stage/base/Scheduler.h"
#include "table/HandRecorder.h"
#include "table/HumanStatsKeeper.h"
#include "table/OpponentStatsKeeper.h"
#include "table/TableHistory.h"
#include "table/TableView.h"

namespace poker {

class Game;
class Player;

class TableSession : public GuiInterface {
public:
    static constexpr int kSeats = 9;
    static constexpr int kHumanSeat = 0;

    struct Options {
        bool roster = true;
        // The big blind of every deal; 0: the stored setting, read before each deal.
        std::uint64_t bigBlind = 0;
        // The seats' game speed when a turn begins; empty: the stored setting.
        std::function<GameSpeed()> speed;
        // The draws of the seating rules (a newcomer's arrival, an opponent's leaving), in
        // [0, 1); empty: the game's random sequence.
        std::function<double()> draw;
        // How the computer seats play: all Classic, or each the style its profile names;
        // empty: the stored "Opponents" setting, read when a seat is taken.
        std::optional<OpponentsMode> opponents;
        // With the roster: every hand is kept in the game's hand history (GameStore::hands()).
        bool keepHistory = true;
    };

    // `view` is borrowed and must outlive the session. The game ticks on `scheduler`.
    TableSession(TableView& view, Options options, stage::Scheduler& scheduler = stage::Scheduler::shared());
    ~TableSession() override;
    TableSession(const TableSession&) = delete;
    TableSession& operator=(const TableSession&) = delete;

    // Observers are borrowed; one added twice is told once.
    void addObserver(TableObserver& observer) { recorder_.addObserver(observer); }
    // The game's hand history (Options::keepHistory); null when the table keeps none.
    const TableHistory* history() const { return history_.get(); }
    void removeObserver(TableObserver& observer) { recorder_.removeObserver(observer); }

    // ---- seating without the roster; between hands ----
    // False when the seat is taken or not a seat.
    bool seatPlayer(int seat, const PlayerInfo& profile);
    void refillSeat(int seat, std::uint64_t stack);
    // An opponent from the roster sits down at a free seat and sits out the hand in
    // progress (what an arrival draw brings); nothing without the roster or a free seat.
    void seatNewcomer();

    // ---- the flow of a hand ----
    // Seats (with the roster) and deals. False when no hand could start: fewer than two
    // seats can play (the view was told to wait), or the table was left.
    bool dealNextHand();
    // The first move of the dealt hand is asked for.
    void startTurns();
    bool isHandInProgress() const { return recorder_.inHand(); }
    // The hand goes on without the human (it folded or sits out) on a table that is seen.
    bool canSkipHand() const;
    // Plays the rest of that hand at once: the computer seats decide without their think
    // time (one thinking now answers at once). The decisions, the chips and the records are
    // those of the hand unskipped. Ends with the hand. False when it cannot be skipped.
    bool skipHand();
    bool isSkipping() const { return skipping_; }
    long long handsDealt() const { return handsDealt_; }

    // ---- the human's moves: only in its turn and only an offered action; true if sent ----
    bool fold();
    bool check();
    bool call();
    // A bet or a raise to the round total `total`.
    bool raiseTo(std::uint64_t total);
    // The whole stack plus the round's bid.
    bool allIn();
    // The turn clock ran out: the human checks when it may, or folds; a computer seat
    // still thinking folds when its answer comes.
    bool timerRanOut();
    const std::optional<HumanTurn>& humanTurn() const { return humanTurn_; }
    // The human leaves: a move in progress counts as a fold (chips bid stay on the table),
    // the profiles are stored and handed back, and the game stops.
    void leave();
    bool hasLeft() const { return left_; }

    // ---- chips and settings ----
    void refillHuman();
    // The free-chips question was answered "Not now": it is not asked again this visit,
    // and the view keeps a way to take the chips (getChipsShown) while the stack is empty.
    void declineFreeChips();
    // The human takes the declined free chips: the same refill as the question's. False
    // when there is nothing to take (see canGetChips).
    bool getChips();
    // The human has no chips, automatic refill is off and the question was declined.
    bool canGetChips() const;
    // The human's stored profile is read again (the menu may have changed it).
    void reloadHumanProfile();
    // After the settings dialog: a statistics reset (fewer hands played than
    // `handsPlayedBefore`, or a lower score or level) gives the stored chips at the next
    // deal; name and experience follow at once.
    void applySettings(int handsPlayedBefore);
    // Set while the table plays unseen: the human sits out, computer seats answer at once.
    void setNoHumanMode(bool on);
    bool noHumanMode() const { return noHumanMode_; }
    void pause();
    void resume();

    // ---- reads ----
    std::vector<int> seatNumbers() const;
    bool isSeated(int seat) const;
    // The seat's profile with its current stack; empty for a free seat.
    std::optional<PlayerInfo> profileOf(int seat) const;
    std::uint64_t stackOf(int seat) const;
    // The engine, for tests and tools that script seats or stack the deck. Null once left.
    Game* game() const { return game_.get(); }

    // ---- GuiInterface: the engine's calls ----
    void retainGui() override {}
    void releaseGui() override {}
    void onPlayerGotCard(int seat, int card, bool last) override;
    void showPlayerButtons(std::vector<Action> actions) override;
    void showCurrentPlayer(int seat) override;
    void showDealer(int seat) override;
    void showBigBlind(int seat) override;
    void showSmallBlind(int seat) override;
    void showWinners(std::vector<Winner> winners) override;
    void showHandRank(int seat, int handType, int handValue) override;
    void showBid(int seat, Action action, unsigned long long roundTotal) override;
    void showCash(int seat, unsigned long long cash) override;
    void showPot(std::vector<Pot> pots) override;
    void onStateChange(GameState state) override;
    void showFlopCards(int card1, int card2, int card3) override;
    void showTurnCard(int card) override;
    void showRiverCard(int card) override;
    void showWinnerAllOpponentsFold(int seat, unsigned long long amount) override;

private:
    // Seating (TableSessionSeating.cpp).
    Player* seat(int seat, const PlayerInfo& profile);
    void unseat(int seat);
    void keepOrUnseatPlayers(std::vector<int>& free, int& seated);
    void prepareHuman(Player* human);
    void seatHumanIfAbsent(std::vector<int>& free, int& seated);
    void fillEmptyTable(std::vector<int>& free, int seated);
    void arrivalCheck();
    int seatsThatCanPlay() const;
    void startHand();
    void storeAndReleaseAll();
    void releaseAll();
    // The end of a hand (TableSessionPayout.cpp).
    void payOut(bool showdown);
    void recordHumanWin(std::uint64_t amount, const std::vector<int>& cards, std::uint32_t handValue, bool showdown);
    void awardExperience(int seat, bool won);
    void endHand(bool finished, bool showdown);
    void setStack(int seat, std::uint64_t stack);
    void storeIfHuman(int seat);
    void store(int seat);
    // Tells the view when the way to get chips comes or goes.
    void updateGetChips();
    // The human's turn (TableSession.cpp).
    bool send(Action action, std::uint64_t amount);
    bool isOffered(Action action) const;
    void closeHumanTurn();
    Player* human() const;
    double draw() const;
    GameState street() const;

    TableView& view_;
    Options options_;
    stage::Ref<Game> game_;
    // The human's lifetime figures, told every hand of the game's table (roster seating).
    HumanStatsKeeper humanStats_;
    // What the human has seen of each opponent, told the same hands.
    OpponentStatsKeeper opponentStats_;
    HandRecorder recorder_;
    std::unique_ptr<TableHistory> history_;  // after the recorder that tells it each step
    std::array<std::optional<PlayerInfo>, kSeats> profiles_;  // the stack is the engine seat's
    std::optional<HumanTurn> humanTurn_;
    std::vector<WinnerShown> pendingWinners_;
    long long handsDealt_ = 0;
    bool dealing_ = false;         // inside the engine's deal: bids are the blinds
    bool timedOut_ = false;        // the human's next move is the clock's
    bool noHumanMode_ = false;
    bool left_ = false;
    bool released_ = false;        // the identities went back to the roster
    bool freeChipsDeclined_ = false;
    bool skipping_ = false;        // the hand in progress is skipped
    bool humanFoldSent_ = false;   // in the hand in progress
    bool getChipsShown_ = false;   // what the view was last told of the way to get chips
    bool loggedWaiting_ = false;
    std::optional<std::uint64_t> resetChips_;  // a statistics reset's stack, for the next deal
    HandStarted starting_;         // the hand's first record, filled while the deal begins
};

}  // namespace poker
