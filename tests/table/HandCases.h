#pragma once
// The hands the history is tested on, as hand-made event sequences (HandScript). Each is
// worked out from the rules: who puts in what, how the pots split, who wins each.

#include <string>
#include <vector>

#include "HistoryScript.h"

namespace historytest {

// Four seats, two all in pre-flop at different stacks: a main pot and two side pots, the
// main pot to the shortest stack, side pot 1 to the middle one, side pot 2 to the human.
inline HandScript twoSidePots() {
    HandScript h(7, {{0, "Hero", 10000, true}, {1, "Alice", 1000}, {2, "Bob", 3000}, {3, "Carol", 10000}}, 0, 1, 2);
    h.hole(0, "Ah Kc").hole(1, "Kd Ks").hole(2, "9h 9d").hole(3, "Qs Qh");
    h.bet(3, 300).call(0).allIn(1).allIn(2).call(3).call(0);
    h.street(FLOP, "Kh 7d 2c").bet(3, 2000).call(0);
    h.street(TURN, "9s").check(3).check(0);
    h.street(RIVER, "4h").check(3).check(0);
    h.shows(3, "Qs Qh").shows(0, "Ah Kc").shows(1, "Kd Ks").shows(2, "9h 9d");
    h.pot(0, 4000, {0, 1, 2, 3}, {{1, 4000}});
    h.pot(1, 6000, {0, 2, 3}, {{2, 6000}});
    h.pot(2, 4000, {0, 3}, {{0, 4000}});
    return h.end();
}

// Three seats; the river bet is not called and comes back before the fold win.
inline HandScript foldWinUncalled() {
    HandScript h(1, {{0, "Hero", 10000, true}, {1, "Alice", 10000}, {2, "Bob", 10000}}, 0, 1, 2);
    h.hole(0, "Qd Jd").hole(1, "3c 8s").hole(2, "Ac Td");
    h.bet(0, 300).fold(1).call(2);
    h.street(FLOP, "Kh 7d 2c").check(2).bet(0, 450).call(2);
    h.street(TURN, "9s").check(2).check(0);
    h.street(RIVER, "4h").bet(2, 1000).fold(0);
    h.uncalled(2, 1000);
    h.pot(0, 1550, {0, 1, 2}, {{2, 1550}});
    return h.end();
}

// The board plays for both seats left: 125 split, the odd chip to the first seat left of
// the button (Bob, since Alice folded).
inline HandScript splitOddChip() {
    HandScript h(3, {{0, "Hero", 5000, true}, {1, "Alice", 5000}, {2, "Bob", 5000}}, 0, 1, 2, 25, 50);
    h.hole(0, "2c 3d").hole(1, "7s 8s").hole(2, "4s 5c");
    h.call(0).fold(1).check(2);
    h.street(FLOP, "Ah Kh Qh").check(2).check(0);
    h.street(TURN, "Jh").check(2).check(0);
    h.street(RIVER, "Th").check(2).check(0);
    h.shows(2, "4s 5c").shows(0, "2c 3d");
    h.pot(0, 125, {0, 1, 2}, {{2, 63}, {0, 62}});
    return h.end();
}

// The human leaves facing a raise on the flop: the leave folds its hand and the hand stops
// there, the chips in the middle paid to nobody.
inline HandScript humanLeft() {
    HandScript h(12, {{0, "Hero", 4000, true}, {1, "Alice", 6000}, {2, "Bob", 2500}, {3, "Carol", 8000}}, 3, 0, 1);
    h.hole(0, "Tc 9c").hole(1, "5d 5h").hole(2, "As 2s").hole(3, "7h 3d");
    h.call(2).fold(3).call(0).check(1);
    h.street(FLOP, "Js 8d 2h").bet(0, 200).call(1).bet(2, 600).fold(0);
    return h.end(false);
}

struct NamedHand {
    std::string name;
    HandScript (*make)();
};

inline const std::vector<NamedHand>& namedHands() {
    static const std::vector<NamedHand> hands = {
        {"two_side_pots", twoSidePots},
        {"fold_win_uncalled", foldWinUncalled},
        {"split_odd_chip", splitOddChip},
        {"human_left", humanLeft},
    };
    return hands;
}

}  // namespace historytest
