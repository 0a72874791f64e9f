#pragma once
// Card names for tests: "Ah" is the ace of hearts (12), "2d" the deuce of diamonds (13).

#include <sstream>
#include <string>
#include <vector>

#include "handeval/handeval.h"

namespace enginetest {

inline int card(const std::string& name) {
    static const std::string kRanks = "23456789TJQKA";
    static const std::string kSuits = "hdcs";
    return static_cast<int>(kSuits.find(name.at(1)) * 13 + kRanks.find(name.at(0)));
}

// "Ah Kd 2c" -> their indices, in order.
inline std::vector<int> cards(const std::string& names) {
    std::vector<int> out;
    std::istringstream in(names);
    std::string name;
    while (in >> name) out.push_back(card(name));
    return out;
}

inline StdDeck_CardMask mask(const std::string& names) {
    StdDeck_CardMask m{};
    for (int c : cards(names)) m = m | handeval::cardMask(c);
    return m;
}

}  // namespace enginetest
