// Cards written as text in the tests: "Ah Kd 9c" (ranks 23456789TJQKA, suits hdcs).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "handeval/handeval.h"

namespace cardtext {

// The position in each string is the number used: "Ah" gives rank 12 and suit 0. A name under two
// characters makes at() throw.
inline int card(const std::string& name) {
    const std::string ranks = "23456789TJQKA";
    const std::string suits = "hdcs";
    const std::size_t rank = ranks.find(name.at(0));
    const std::size_t suit = suits.find(name.at(1));
    if (rank == std::string::npos || suit == std::string::npos) {
        ADD_FAILURE() << "not a card: " << name;
        // The failure is already recorded; 0, the deuce of hearts, only lets the test go on.
        return 0;
    }
    return handeval::makeCard(static_cast<int>(rank), static_cast<int>(suit));
}

inline std::vector<int> cards(const std::string& names) {
    std::vector<int> out;
    // Adding 1 to i, not subtracting from size(), keeps empty text from wrapping around.
    for (std::size_t i = 0; i + 1 < names.size(); ++i) {
        if (names[i] == ' ') continue;
        out.push_back(card(names.substr(i, 2)));
        ++i;
    }
    return out;
}

// A repeated card sets the same bit again, so the mask can hold fewer cards than the list.
inline StdDeck_CardMask mask(const std::vector<int>& list) {
    StdDeck_CardMask m{};
    for (int c : list) m |= handeval::cardMask(c);
    return m;
}

inline StdDeck_CardMask mask(const std::string& names) { return mask(cards(names)); }

}  // namespace cardtext
