#pragma once
// How a computer seat plays: "Classic" is the seat's original betting policy
// (BettingPolicy, unchanged); every other style is a record of parameters for
// StyledPolicy, which reads the same situation and plays a mixed strategy. The styles are
// a fixed table; a seat borrows its entry for as long as the process lives.

#include <string>
#include <vector>

namespace poker {

struct PlayingStyle {
    const char* name;  // shown and stored: "Classic", "Tight-aggressive", ...
    const char* key;   // short name on command lines: "classic", "tag", ...
    bool classic;      // true: BettingPolicy decides, the numbers below are not used

    // Pre-flop. The strength is the pre-flop table's; the threshold to enter an unraised pot
    // slides from `openLate` (on the button, nobody behind) to `openEarly` (everybody behind).
    double openEarly;
    double openLate;
    double blend;         // hands up to this much below a threshold still enter, with a chance falling to 0
    double openRaise;     // chance that an entry into an unraised pot is a raise, not a call
    double steal;         // chance to raise any hand first in from the last third of the seats
    double callRaise;     // added to the threshold to call a raise
    double threeBet;      // strength that re-raises a raise ...
    double threeBetRate;  // ... with this chance
    double threeBetBluff; // chance to re-raise a raise with a hand below the calling threshold

    // After the flop. Strengths are against every opponent at once: the effective strength
    // raised to the number of opponents still able to act.
    double valueBet;      // strength that bets when nothing is owed ...
    double betRate;       // ... with this chance
    double raiseValue;    // strength that raises a bet ...
    double raiseRate;     // ... with this chance
    double semiBluff;     // chance to bet (or, at half the chance, raise) a draw
    double bluff;         // chance to bet air into one or two opponents (half of it into three or four)
    double callMargin;    // the winning chance must exceed the price by this much to call
    double stickiness;    // chance to call a bet anyway when the price is wrong
    double betPot;        // bet and raise size, as a share of the pot
};

class PlayingStyles {
public:
    // Classic first, then the other styles in a fixed order.
    static const std::vector<PlayingStyle>& all();
    static const PlayingStyle& classic();
    // By name or by key, ignoring case; null when there is no such style.
    static const PlayingStyle* find(const std::string& nameOrKey);
    // The style a computer seat plays: Classic unless `mixed` (the "Opponents" setting),
    // then the profile's style, or Classic when the name is not known.
    static const PlayingStyle& forProfile(const std::string& profileStyle, bool mixed);
};

}  // namespace poker
