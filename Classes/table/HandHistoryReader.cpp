/*
 * Turns text into HistoryHand values one line at a time. readHandHistory splits the text into
 * blocks at blank lines and gives each block its own HandParser, which writes straight into the
 * hand it was made for. The parser sends lines to body until the summary heading has been seen and
 * to summary after that. body takes the first two lines by position and the rest by their wording.
 * The street, hole cards and showdown seen so far decide how a later line is read, so order
 * matters. A line that does not fit adds a problem to the hand and reading goes on.
 */
#include "table/HandHistoryReader.h"

#include <cstring>
#include <memory>
#include <sstream>

namespace poker {
namespace {

// rfind from position 0 can match only at the start, so the rest of the line is not searched.
bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

bool endsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Digits only, within 64 bits.
bool amount(const std::string& s, unsigned long long& out) {
    // The largest 64-bit value has 20 digits, so anything longer is refused, leading zeros
    // included.
    if (s.empty() || s.size() > 20) return false;
    unsigned long long v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        const unsigned long long d = static_cast<unsigned long long>(c - '0');
        // Tested before multiplying, because unsigned overflow would wrap silently. With v at
        // 1844674407370955161 a next digit of 5 still fits and gives the largest value, while a 6
        // is refused.
        if (v > (~0ull - d) / 10) return false;
        v = v * 10 + d;
    }
    // Written only on success, so a caller's default stays in place when the text is not a number.
    out = v;
    return true;
}

// "[Ah Kd 2c]" -> cards; false when not that shape.
bool cardList(const std::string& s, std::vector<int>& out) {
    // Cards are appended to out, and those before a bad one stay there after a false. "[]" is
    // accepted as an empty list, so callers that need a certain count check it themselves.
    if (s.size() < 2 || s.front() != '[' || s.back() != ']') return false;
    std::istringstream in(s.substr(1, s.size() - 2));
    std::string c;
    while (in >> c) {
        const int card = historyCard(c);
        if (card < 0) return false;
        out.push_back(card);
    }
    return true;
}

class HandParser {
public:
    explicit HandParser(HistoryHand& h) : h_(h) {}

    void line(int number, const std::string& l) {
        line_ = number;
        // The summary heading itself still goes through body, which sets the flag; the line after
        // it is the first to come here.
        if (!h_.summary) {
            body(l);
        } else {
            summary(l);
        }
    }

private:
    void problem(const std::string& what) { h_.problems.push_back("line " + std::to_string(line_) + ": " + what); }

    const HistorySeat* seatNamed(const std::string& name) const {
        for (const HistorySeat& s : h_.seats)
            if (s.name == name) return &s;
        return nullptr;
    }

    void header(const std::string& l) {
        // PokerStars Hand #N: Hold'em No Limit (S/B) - date ET
        const std::size_t colon = l.find(": Hold'em No Limit (");
        // When colon is npos these two searches also give npos, so one test below can cover all
        // three.
        const std::size_t slash = l.find('/', colon);
        const std::size_t close = l.find(") - ", colon);
        if (colon == std::string::npos || slash == std::string::npos || close == std::string::npos || slash > close ||
            !endsWith(l, " ET")) {
            problem("not a hand's first line");
            return;
        }
        unsigned long long n = 0;
        // 20 is the length of ": Hold'em No Limit (". "PokerStars Hand #12: Hold'em No Limit
        // (5/10) - " gives 12, 5 and 10. The chain stops at the first bad number, and the ones
        // after it keep their 0.
        if (!amount(l.substr(std::strlen("PokerStars Hand #"), colon - std::strlen("PokerStars Hand #")), n) ||
            !amount(l.substr(colon + 20, slash - colon - 20), h_.smallBlind) ||
            !amount(l.substr(slash + 1, close - slash - 1), h_.bigBlind))
            problem("bad number in the first line");
        h_.number = static_cast<long long>(n);
    }

    void body(const std::string& l) {
        // The first two lines are taken by count and not by content, so a missing line makes the
        // next one be read in its place and reported.
        if (++count_ == 1) return header(l);
        if (count_ == 2) {
            const std::size_t at = l.find(" Seat #");
            unsigned long long b = 0;
            // 7 skips " Seat #" and 14 drops " is the button", leaving just the digits between
            // them. On a bad line b, and with it the button, stays 0 unless the number was read.
            if (!startsWith(l, "Table '") || l.find("(Play Money)") == std::string::npos || at == std::string::npos ||
                !endsWith(l, " is the button") || !amount(l.substr(at + 7, l.size() - at - 7 - 14), b))
                problem("not a table line");
            h_.button = static_cast<int>(b);
            return;
        }
        if (startsWith(l, "Seat ") && !holeCards_) return seatLine(l);
        if (l == "*** HOLE CARDS ***") {
            holeCards_ = true;
            return;
        }
        if (startsWith(l, "*** FLOP *** ") || startsWith(l, "*** TURN *** ") || startsWith(l, "*** RIVER *** "))
            return streetLine(l);
        if (l == "*** SHOW DOWN ***") {
            showdown_ = true;
            return;
        }
        if (l == "*** SUMMARY ***") {
            h_.summary = true;
            return;
        }
        if (l == "Hand cancelled") {
            h_.cancelled = true;
            return;
        }
        if (startsWith(l, "Dealt to ")) return dealt(l);
        if (startsWith(l, "Uncalled bet (")) return uncalled(l);
        // Moves have ": " after the name and collections do not, so a player whose name contains "
        // collected " can still act without being taken for a winner.
        if (l.find(" collected ") != std::string::npos && l.find(": ") == std::string::npos) return collected(l);
        const std::size_t colon = l.find(": ");
        // Only seated names can act, so the seat lines have to come before the moves.
        if (colon == std::string::npos || !seatNamed(l.substr(0, colon))) return problem("unknown line \"" + l + "\"");
        action(l.substr(0, colon), l.substr(colon + 2));
    }

    void seatLine(const std::string& l) {
        // Seat N: NAME (X in chips)
        const std::size_t colon = l.find(": ");
        const std::size_t open = l.rfind(" (");
        HistorySeat s;
        unsigned long long n = 0;
        // The last " (" opens the chip count, so a name may contain brackets of its own: "Seat 3:
        // Ann (x) (1500 in chips)" gives seat 3, "Ann (x)" and 1500. The 10 dropped at the end is
        // " in chips)".
        if (colon == std::string::npos || open == std::string::npos || open < colon || !endsWith(l, " in chips)") ||
            !amount(l.substr(5, colon - 5), n) ||
            !amount(l.substr(open + 2, l.size() - open - 2 - 10), s.chips) || n < 1 || n > 9)
            return problem("bad seat line");
        s.seat = static_cast<int>(n);
        s.name = l.substr(colon + 2, open - colon - 2);
        // Later lines know a player by name alone, so a repeated name is reported. The seat is
        // kept all the same.
        if (seatNamed(s.name)) problem("two seats named " + s.name);
        h_.seats.push_back(s);
    }

    void streetLine(const std::string& l) {
        // Counted before the line is checked, so the moves after a bad street line still get the
        // next street's number.
        ++street_;
        const std::size_t open = l.rfind('[');
        std::vector<int> cards;
        if (open == std::string::npos || !cardList(l.substr(open), cards)) return problem("bad street line");
        const std::size_t expected = street_ == 1 ? 3 : 1;
        // Each heading must appear exactly when its street is reached. A fourth street line fails
        // too, since it has one of the headings and street_ is then 4.
        if (cards.size() != expected || (street_ == 1) != startsWith(l, "*** FLOP") ||
            (street_ == 2) != startsWith(l, "*** TURN") || (street_ == 3) != startsWith(l, "*** RIVER"))
            return problem("street out of order or with the wrong cards");
        if (street_ > 1) {
            std::vector<int> before;
            const std::size_t first = l.find('[');
            // In "*** TURN *** [Kh 7d 2c] [9s]" first is 13 and open is 24, so the 10 characters
            // "[Kh 7d 2c]" are compared with the board, in order. A mismatch is reported but the
            // new card is still added.
            if (!cardList(l.substr(first, open - 1 - first), before) || before != h_.board)
                problem("street line does not repeat the board");
        }
        h_.board.insert(h_.board.end(), cards.begin(), cards.end());
    }

    void dealt(const std::string& l) {
        const std::size_t open = l.rfind(" [");
        std::vector<int> cards;
        if (open == std::string::npos || !cardList(l.substr(open + 1), cards) || cards.size() != 2)
            return problem("bad dealt line");
        h_.hero = l.substr(9, open - 9);
        h_.heroCards[0] = cards[0];
        h_.heroCards[1] = cards[1];
    }

    void uncalled(const std::string& l) {
        const std::size_t close = l.find(") returned to ");
        HistoryReturn r;
        // "Uncalled bet (" and ") returned to " are 14 characters each: "Uncalled bet (40)
        // returned to Ann" has close at 16, the amount at 14 and the name at 30.
        if (close == std::string::npos || !amount(l.substr(14, close - 14), r.amount)) return problem("bad uncalled line");
        r.line = line_;
        r.street = street_;
        r.name = l.substr(close + 14);
        h_.returns.push_back(r);
    }

    void collected(const std::string& l) {
        const std::size_t at = l.find(" collected ");
        const std::size_t from = l.find(" from ", at);
        HistoryCollection c;
        c.line = line_;
        c.name = l.substr(0, at);
        // 11 is the length of " collected ". The search for " from " starts at that word, so the
        // same text inside the player's name does no harm.
        if (from == std::string::npos || !amount(l.substr(at + 11, from - at - 11), c.amount))
            return problem("bad collected line");
        const std::string pot = l.substr(from + 6);
        unsigned long long side = 0;
        if (pot == "pot") {
            c.pot = -1;
        } else if (pot == "main pot") {
            c.pot = 0;
        } else if (startsWith(pot, "side pot-") && amount(pot.substr(9), side) && side > 0 && side < 9) {
            c.pot = static_cast<int>(side);
        } else {
            return problem("collected from an unknown pot");
        }
        h_.collections.push_back(c);
    }

    void action(const std::string& name, std::string rest) {
        HistoryAction a;
        a.line = line_;
        a.street = street_;
        a.name = name;
        // After the show down heading a line with a seated name can only show cards.
        if (showdown_) {
            std::vector<int> cards;
            const std::size_t close = rest.find(']');
            // The list runs from the bracket at 6 up to and including the closing one: in "shows
            // [Ah Kd]" close is 12 and the length 7. The hand's description after it is not read.
            if (!startsWith(rest, "shows [") || close == std::string::npos ||
                !cardList(rest.substr(6, close - 5), cards) || cards.size() != 2)
                return problem("bad shows line");
            HistoryShow s;
            s.line = line_;
            s.name = name;
            s.cards[0] = cards[0];
            s.cards[1] = cards[1];
            h_.shows.push_back(s);
            return;
        }
        static const std::string kAllIn = " and is all-in";
        // The mark is cut off first, so that the amounts below end where their digits end.
        if (endsWith(rest, kAllIn)) {
            a.allIn = true;
            rest.resize(rest.size() - kAllIn.size());
        }
        bool ok = true;
        if (rest == "folds") {
            a.kind = HistoryAction::Fold;
        } else if (rest == "checks") {
            a.kind = HistoryAction::Check;
        } else if (startsWith(rest, "posts small blind ")) {
            a.kind = HistoryAction::SmallBlind;
            ok = amount(rest.substr(18), a.amount);
        } else if (startsWith(rest, "posts big blind ")) {
            a.kind = HistoryAction::BigBlind;
            ok = amount(rest.substr(16), a.amount);
        } else if (startsWith(rest, "calls ")) {
            a.kind = HistoryAction::Call;
            ok = amount(rest.substr(6), a.amount);
        } else if (startsWith(rest, "bets ")) {
            a.kind = HistoryAction::Bet;
            ok = amount(rest.substr(5), a.amount);
        } else if (startsWith(rest, "raises ")) {
            a.kind = HistoryAction::Raise;
            // "raises 60 to 90" has " to " at 9, which gives amount 60 and to 90.
            const std::size_t to = rest.find(" to ");
            ok = to != std::string::npos && amount(rest.substr(7, to - 7), a.amount) && amount(rest.substr(to + 4), a.to);
        } else {
            ok = false;
        }
        if (!ok) return problem("unknown move \"" + rest + "\"");
        const bool blind = a.kind == HistoryAction::SmallBlind || a.kind == HistoryAction::BigBlind;
        // Equal flags mean a wrong place either way: both true is a blind after the hole cards,
        // both false another move before them. Such a move is reported and not stored.
        if (blind == holeCards_) return problem(blind ? "a blind after the hole cards" : "a move before the hole cards");
        h_.actions.push_back(a);
    }

    void summary(const std::string& l) {
        if (startsWith(l, "Total pot ")) return totals(l);
        if (startsWith(l, "Board ")) {
            if (!cardList(l.substr(6), h_.summaryBoard)) problem("bad board line");
            return;
        }
        const std::size_t colon = l.find(": ");
        unsigned long long n = 0;
        if (!startsWith(l, "Seat ") || colon == std::string::npos || !amount(l.substr(5, colon - 5), n))
            return problem("unknown summary line \"" + l + "\"");
        h_.summarySeats.push_back({static_cast<int>(n), l.substr(colon + 2)});
    }

    // Total pot T[ Main pot M. Side pot-1 S.]... | Rake R
    void totals(const std::string& l) {
        const std::size_t bar = l.find(" | Rake ");
        if (bar == std::string::npos || !amount(l.substr(bar + 8), h_.rake)) return problem("bad total line");
        std::istringstream in(l.substr(10, bar - 10));
        std::string word;
        in >> word;
        if (!amount(word, h_.totalPot)) return problem("bad total");
        std::string a, b;
        int side = 0;
        // side counts the pots read so far, so the main pot is accepted only as the first entry,
        // and side pot k only after k others.
        while (in >> a >> b) {
            std::string value;
            unsigned long long v = 0;
            if (a == "Main" && b == "pot" && side == 0) {
                in >> value;
            } else if (a == "Side" && b == "pot-" + std::to_string(side)) {
                value = "";
                in >> value;
            } else {
                return problem("bad pot in the total line");
            }
            if (!endsWith(value, ".") || !amount(value.substr(0, value.size() - 1), v)) return problem("bad pot amount");
            h_.pots.push_back(v);
            ++side;
        }
    }

    // The hand belongs to the caller and must stay where it is while the parser lives.
    HistoryHand& h_;
    int line_ = 0;
    int count_ = 0;
    // Street lines seen so far: 0 before the flop, 3 on the river.
    int street_ = 0;
    bool holeCards_ = false;
    bool showdown_ = false;
};

}  // namespace

// The index is suit times 13 plus rank, so "2h" is 0, "Ah" 12, "2d" 13 and "As" 51. Both tables
// must keep the order historyCardText uses, or cards would change between writing and reading.
int historyCard(const std::string& text) {
    static constexpr char kRanks[] = "23456789TJQKA";
    static constexpr char kSuits[] = "hdcs";
    if (text.size() != 2) return -1;
    const char* r = std::strchr(kRanks, text[0]);
    const char* s = std::strchr(kSuits, text[1]);
    // strchr also finds the terminating zero, so a zero character has to be refused separately.
    if (!r || !s || !text[0] || !text[1]) return -1;
    return static_cast<int>((s - kSuits) * 13 + (r - kRanks));
}

std::vector<HistoryHand> readHandHistory(const std::string& text) {
    std::vector<HistoryHand> hands;
    std::istringstream in(text);
    std::string l;
    int number = 0;
    std::unique_ptr<HandParser> parser;
    while (std::getline(in, l)) {
        ++number;
        if (!l.empty() && l.back() == '\r') l.pop_back();
        if (l.empty()) {
            // Ends the hand. Several blank lines in a row do no harm, because a new hand starts
            // only with the next line of text.
            parser.reset();
            continue;
        }
        // A block that starts with something else still becomes a hand, so its lines are reported
        // and not dropped.
        if (!parser) {
            hands.emplace_back();
            hands.back().firstLine = number;
            if (!startsWith(l, "PokerStars Hand #")) hands.back().problems.push_back("line " + std::to_string(number) + ": a hand does not start here");
            // The parser keeps a reference into the vector. Adding a hand can move the elements,
            // which is why hands are added only while there is no parser.
            parser = std::make_unique<HandParser>(hands.back());
        }
        parser->line(number, l);
    }
    return hands;
}

}  // namespace poker
