#pragma once
// One seat at the table during play: its stack, its hole cards, whether it folded or went
// all in, and for a computer seat the turn that thinks on the seat's own worker thread and
// hands its move back to the game. The game owns its seats; the table scene makes them with
// the game as their GameInterface and reads and writes the fields directly.
//
// Threads: a computer seat's worker is made at its first turn and lives as long as the
// seat; it sleeps between turns and ends when the seat is destroyed (see BaseThread). A
// turn holds the game lock for the whole turn and reads the game only through `game`.
// Fields written by the main thread while a turn runs are atomics (`timedOut`,
// `answerAtOnce`, `hurried`); everything else is written only between turns, which the
// game lock and the worker's wake-up order before the turn's reads.

#include <atomic>
#include <functional>
#include <optional>
#include <vector>

#include "engine/BaseThread.h"
#include "engine/HandEstimator.h"
#include "engine/OpponentWeightsBySeat.h"
#include "engine/PlayingStyle.h"
#include "engine/PokerTypes.h"
#include "handeval/handeval.h"
#include "profile/GameSpeed.h"

namespace poker {

class GameInterface;
class TurnClock;
class TurnPolicy;

class Player : public BaseThread {
public:
    Player(GameInterface* game, PlayerType type, unsigned long long cash, int id);
    ~Player() override;
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // Set by the table when the seat's turn clock ran out while it thought: fold.
    std::atomic<bool> timedOut{false};
    // Set by the table while it plays unseen: the seat answers without its think time.
    // Without a table's word the process-wide NO_HUMAN_MODE decides, as it always did.
    std::atomic<bool> answerAtOnce{false};
    // Set by hurry() for the rest of a hand the table skips: the seat answers without its
    // think time, and a think time already running ends at once. Cleared by reset().
    std::atomic<bool> hurried{false};
    GameSpeed speed = GAME_SPEED_NORMAL;  // read when the turn began
    bool folded = false;
    bool allIn = false;
    GameInterface* game;  // borrowed: the game outlives its seats
    StdDeck_CardMask holeCards{};
    int id;  // seat number 0..8, the human at 0
    unsigned long long cash;  // not counting chips already bid
    PlayerType type;
    // Per-opponent weights of the hole-card pairs (a computer seat's model of what each
    // opponent holds), in seat order; cleared every hand.
    OpponentWeightsBySeat opponentModel;

    // Seams of the turn. `policy` (borrowed, may be null) replaces the seat's own betting
    // decision; `clock` (borrowed) paces the think time; `speedSource` gives the game
    // speed when a turn begins.
    TurnPolicy* policy = nullptr;
    // How the seat bets (borrowed from the style table); null or Classic: BettingPolicy.
    const PlayingStyle* style = nullptr;
    TurnClock* clock;
    std::function<GameSpeed()> speedSource;

    // A new hand: no hole cards, no opponent weights, neither folded nor all in, not hurried.
    void reset();
    // The rest of the hand without think time (any thread): sets `hurried` and wakes the
    // seat if it is sleeping out its think time. The lock and the decision are unchanged:
    // the seat still decides, announces and releases the lock as in any turn.
    void hurry();
    // A third card is logged and added anyway; a number that is not a card (0..51, an empty
    // deck gives -1) is logged and not added.
    void addHoleCard(int card);
    bool isActive() const { return !folded && !allIn; }

    // Starts a computer seat's turn on its worker thread; the answer comes back through
    // game->onPlayerAction. When no thread can be made (or the launcher is
    // BaseThread::noThread) the turn is decided at once on the calling (main) thread,
    // without the think time.
    void makeTurn();

    // Every announced action, on the announcing thread. A computer seat keeps a model of
    // each opponent that acted this hand, for as long as it can still act itself: a seat
    // that folded or went all in decides nothing more this hand, so its model stands still.
    void notifyPlayerAction(Player* actor, Action action);
    void notifyPlayerLeave(Player* leaving);

    // The betting decision (BettingPolicy, or `policy` when one is set): the move and the
    // round total that goes with it.
    void turn(Action& action, unsigned long long& amount);

    // Estimates of the seat's hand on the board as it is (see HandEstimator). The chance of
    // being ahead now of `opponent`'s weighted pairs; uniform weights when `opponent` is null
    // or has not acted this hand.
    double calcHandStrength(Player* opponent);
    // The chances that the cards to come pull the hand ahead from behind or behind from ahead.
    void calcHandPotential(double& positive, double& negative);
    // The strength after the flop: the mean strength against every opponent that acted this
    // hand (uniform when none did), raised by the positive potential at slow speed.
    double calcEffectiveHandStrength();
    // bet / (bet + pot), 0 when both are 0.
    static double calcPotOdds(unsigned long long bet, unsigned long long pot);

    // Think time in whole seconds for a game speed and a fraction u in [0, 1).
    static int thinkSeconds(GameSpeed speed, double u);

    static constexpr int kPairWeights = 52 * 52;

protected:
    void threadEntry() override;

private:
    // The decision and announcement, without lock or think time (the no-thread fallback).
    void decideAndAnnounce();
    // The estimator for the hole cards and the board now: made once a street, on the
    // deciding thread, and kept for the seat's next decisions on that street.
    const HandEstimator& estimator();

    // Held in place, so that a new street allocates nothing for it.
    std::optional<HandEstimator> estimator_;
    // The opponents' weights of one decision, in seat order; kept for its storage.
    std::vector<const OpponentWeights*> decisionWeights_;
};

}  // namespace poker
