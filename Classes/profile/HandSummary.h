#pragma once
// One kept hand as the hands list shows it, in words and numbers ready to draw, and a page
// of them: what the history hands the hands dialog, so the dialog needs nothing of the
// table that played them.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace poker {

struct HandSummary {
    long long number = 0;
    std::string cards;   // the human's two cards, "Qd Jd"; empty when the human sat out
    std::string board;   // "Kh 7d 2c 9s 4h"; empty before the flop
    std::string won;     // what won: "Bob, a pair of Kings", "Bob (folds)", "left"
    long long result = 0;  // the human's chips won (above 0) or lost
    bool played = false;   // the human was dealt in
};

struct HandSummaryPage {
    std::vector<HandSummary> hands;  // newest first
    int unreadable = 0;              // kept hands of the page that could not be read
    long long nextBefore = 0;        // the number the next page starts below; 0: no more
};

// A page of hands numbered below `before` (0: the newest), at most `limit`, only the
// human's when `mineOnly`.
using HandSummarySource = std::function<HandSummaryPage(long long before, bool mineOnly, std::size_t limit)>;

}  // namespace poker
