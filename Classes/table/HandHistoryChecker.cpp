/*
 * Replays a parsed hand history move by move and collects every disagreement as text instead of
 * stopping at the first rule broken. The moves are replayed first, which fills each seat's
 * account; the money, the shown cards and the summary are then checked against those accounts. The
 * resulting final stacks, keyed by seat name, can be compared with the game's own record of the
 * hand.
 */
#include "table/HandHistoryChecker.h"

#include <algorithm>
#include <set>

#include "table/HandHistoryWriter.h"

namespace poker {
namespace {

// Indexed by street number, 0 to 3, as the actions and returns carry it.
constexpr const char* kStreetNames[] = {"pre-flop", "flop", "turn", "river"};

// One seat's running account. stack + put stays equal to the chips it began with; round is the
// part bet on the current street, and collected is kept apart from stack until the final sum.
struct SeatState {
    std::string name;
    int number = 0;
    unsigned long long stack = 0;
    unsigned long long round = 0;
    unsigned long long put = 0;
    unsigned long long collected = 0;
    bool folded = false;
    bool allIn = false;
    // Cleared when another seat raises the highest total, so it means "has answered the current
    // bet"; hasStood lasts for the whole street.
    bool acted = false;
    bool hasStood = false;              // acted on this street
    unsigned long long stoodAt = 0;     // the round's highest total it left standing then
};

// Checks a single hand and is used once. It refers to the hand without copying it, so the hand
// must outlive the checker.
class Checker {
public:
    explicit Checker(const HistoryHand& h) : h_(h) {
        out_.number = h.number;
        out_.firstLine = h.firstLine;
        out_.problems = h.problems;
        std::vector<HistorySeat> seats = h.seats;
        // Index order must be table order, because nextAble finds the next player by counting
        // indices upward.
        std::sort(seats.begin(), seats.end(), [](const auto& a, const auto& b) { return a.seat < b.seat; });
        for (const HistorySeat& s : seats) {
            SeatState st;
            st.name = s.name;
            st.number = s.seat;
            st.stack = s.chips;
            seats_.push_back(st);
        }
    }

    HistoryCheck run() {
        if (seats_.size() < 2) problem(0, "fewer than two seats");
        if (!h_.summary) problem(0, "no summary");
        // A hand with reading errors, too few seats or no summary is not replayed. Its finalStacks
        // stays empty, so compareWithGame then reports each of the game's seats as missing.
        if (!out_.problems.empty()) return out_;
        // The order matters: money needs the put and folded values from the moves, and summary
        // needs the collected values from money.
        moves();
        money();
        showdown();
        summary();
        for (const SeatState& s : seats_) out_.finalStacks[s.name] = s.stack + s.collected;
        return out_;
    }

private:
    void problem(int line, const std::string& what) {
        out_.problems.push_back((line ? "line " + std::to_string(line) + ": " : std::string()) + what);
    }

    int indexOf(const std::string& name) const {
        for (std::size_t i = 0; i < seats_.size(); ++i)
            if (seats_[i].name == name) return static_cast<int>(i);
        return -1;
    }
    bool able(int i) const { return !seats_[i].folded && !seats_[i].allIn; }
    int inHand() const {
        return static_cast<int>(std::count_if(seats_.begin(), seats_.end(), [](const SeatState& s) { return !s.folded; }));
    }
    // The first seat after seat index `from` (circling) that can still act; -1 if none.
    int nextAble(int from) const {
        const int n = static_cast<int>(seats_.size());
        // k runs up to n, so `from` itself is tried last: with three seats and from 2 the order is
        // 0, 1, 2.
        for (int k = 1; k <= n; ++k) {
            const int i = ((from % n) + n + k) % n;
            if (able(i)) return i;
        }
        return -1;
    }
    // The index just before the first seat numbered above `number`, so nextAble of it
    // starts after that seat number.
    int before(int number) const {
        // Starts at the last index, so when no seat number is low enough the circle begins at
        // index 0. With seats 2, 5 and 8 and number 5 the result is index 1, and nextAble starts
        // at seat 8.
        int last = static_cast<int>(seats_.size()) - 1;
        for (std::size_t i = 0; i < seats_.size(); ++i)
            if (seats_[i].number <= number) last = static_cast<int>(i);
        return last;
    }

    // The round is over when one seat is left, or when each seat able to act has matched the
    // highest total and answered it. Folded and all-in seats are not waited for.
    bool roundComplete() const {
        if (inHand() <= 1) return true;
        int ableCount = 0;
        for (std::size_t i = 0; i < seats_.size(); ++i) ableCount += able(static_cast<int>(i));
        for (std::size_t i = 0; i < seats_.size(); ++i) {
            const SeatState& s = seats_[i];
            if (!able(static_cast<int>(i))) continue;
            if (s.round < highest_) return false;
            // A lone able seat that has matched need not move, since nobody is left to answer it;
            // this lets streets pass without action once the others are all-in.
            if (!s.acted && !(ableCount == 1 && s.round >= highest_)) return false;
        }
        return true;
    }

    void take(SeatState& s, unsigned long long chips, const HistoryAction& a) {
        // An overdraw is reported and then cut to the stack, so the unsigned subtraction cannot
        // wrap and the replay can go on.
        if (chips > s.stack) {
            problem(a.line, s.name + " puts in " + std::to_string(chips) + " with " + std::to_string(s.stack) + " left");
            chips = s.stack;
        }
        s.stack -= chips;
        s.round += chips;
        s.put += chips;
        // The mark and the empty stack must agree both ways. The seat's state then follows the
        // stack, not the mark.
        if (a.allIn != (s.stack == 0))
            problem(a.line, s.name + (a.allIn ? " is called all-in with chips left" : " runs out of chips unmarked"));
        if (s.stack == 0) s.allIn = true;
    }

    void startStreet(int street) {
        street_ = street;
        highest_ = 0;
        largestRaise_ = 0;
        // Only the street's own values are cleared; put, folded and allIn carry through the hand.
        for (SeatState& s : seats_) {
            s.round = 0;
            s.acted = false;
            s.hasStood = false;
        }
        // After the flop the first able seat past the button opens. -1 means that no move is due
        // on this street.
        expected_ = roundComplete() ? -1 : nextAble(before(h_.button));
    }

    void endStreet(int street) {
        // Returns are settled here while round still holds the street's bets; startStreet would
        // clear them.
        for (const HistoryReturn& r : h_.returns)
            if (r.street == street) returned(r);
        // A cancelled hand may stop in the middle of a round, so an open bet is accepted there.
        if (!h_.cancelled && !roundComplete())
            problem(0, std::string("the ") + kStreetNames[street] + " ends with a bet not matched");
    }

    void returned(const HistoryReturn& r) {
        const int i = indexOf(r.name);
        if (i < 0) return problem(r.line, "chips returned to an unknown seat " + r.name);
        // Only what exceeds the largest other bet can come back: 100 against 60 returns exactly
        // 40. Folded seats count as well, since their chips were bet too.
        unsigned long long others = 0;
        for (std::size_t k = 0; k < seats_.size(); ++k)
            if (static_cast<int>(k) != i) others = std::max(others, seats_[k].round);
        SeatState& s = seats_[i];
        if (s.round <= others || s.round - others != r.amount)
            return problem(r.line, "returns " + std::to_string(r.amount) + " to " + r.name + ", whose unmatched bet is " +
                                       std::to_string(s.round > others ? s.round - others : 0));
        s.round -= r.amount;
        s.put -= r.amount;
        s.stack += r.amount;
        // With chips back the seat is no longer all-in and counts as able on later streets.
        if (s.allIn && s.stack > 0) s.allIn = false;
        highest_ = others;
    }

    void blind(const HistoryAction& a) {
        const int i = indexOf(a.name);
        const unsigned long long blind = a.kind == HistoryAction::SmallBlind ? h_.smallBlind : h_.bigBlind;
        // A short blind is accepted only when it takes the seat's last chips. Posting does not set
        // acted, so the big blind still gets its turn when everyone just calls.
        if (a.amount > blind || (a.amount < blind && !a.allIn)) problem(a.line, a.name + " posts a wrong blind");
        take(seats_[i], a.amount, a);
        // An all-in big blind can be smaller than the small blind: 2 after 5 must leave the
        // highest total at 5.
        highest_ = std::max(highest_, seats_[i].round);
        if (a.kind == HistoryAction::BigBlind) bigBlind_ = i;
    }

    // Checks one move against the expected seat and the bet it faces, applies it, then works out
    // who is next. `a` must be the element of h_.actions itself and not a copy, because the
    // leaving test compares addresses.
    void move(const HistoryAction& a) {
        const int i = indexOf(a.name);
        SeatState& s = seats_[i];
        if (inHand() <= 1) return problem(a.line, a.name + " moves after the hand was won");
        // A cancelled hand ends on the fold of the seat that left, whenever it left.
        const bool leaving = h_.cancelled && &a == &h_.actions.back() && a.kind == HistoryAction::Fold;
        if (expected_ < 0 && !leaving) return problem(a.line, a.name + " moves after the round was over");
        // A move out of turn is reported but still applied, so the rest of the replay can follow.
        // expected_ is a valid index whenever this message is built, as the check above has
        // already returned for -1.
        if (i != expected_ && !leaving)
            problem(a.line, a.name + " moves out of turn; " + seats_[expected_].name + " was to act");
        if (!able(i)) return problem(a.line, a.name + " moves while folded or all-in");
        // highest_ is kept at or above each seat's round, so this cannot wrap.
        const unsigned long long need = highest_ - s.round;
        const unsigned long long before = highest_;
        // A seat that has acted may raise again only after the highest total grew by a full raise.
        // If it stood at 40 with a step of 20, an all-in to 50 leaves it call or fold, while 60
        // reopens the betting, even when two short all-ins together got there.
        if (a.kind == HistoryAction::Raise && s.hasStood && !(before > s.stoodAt && before - s.stoodAt >= raiseStep()))
            problem(a.line, a.name + " raises, but the betting was not reopened to it since it acted at " +
                                std::to_string(s.stoodAt));
        switch (a.kind) {
            case HistoryAction::Fold: s.folded = true; break;
            case HistoryAction::Check:
                if (need) problem(a.line, a.name + " checks facing " + std::to_string(need));
                break;
            case HistoryAction::Call:
                // A call costs the gap or the whole stack, whichever is smaller: facing 50 with 30
                // left, only 30 is right.
                if (!need || a.amount != std::min(need, s.stack))
                    problem(a.line, a.name + " calls " + std::to_string(a.amount) + " facing " + std::to_string(need));
                take(s, a.amount, a);
                break;
            case HistoryAction::Bet:
                // A bet opens the street. Before the flop the blinds already count as the highest
                // total, so an increase there has to be a raise.
                if (highest_ || !a.amount) problem(a.line, a.name + " bets into a bet");
                take(s, a.amount, a);
                break;
            case HistoryAction::Raise:
                if (a.to <= highest_ || a.to - highest_ != a.amount)
                    problem(a.line, a.name + " raises " + std::to_string(a.amount) + " to " + std::to_string(a.to) +
                                        " over " + std::to_string(highest_));
                // `to` is a total for the round, so a seat with 10 already in that raises to 60
                // pays 50.
                take(s, a.to > s.round ? a.to - s.round : 0, a);
                break;
            default: problem(a.line, "a blind after the hole cards"); break;
        }
        s.acted = true;
        // Runs after take, so s.round is what was really put in, while `before` still holds the
        // total that was raised.
        if (a.kind == HistoryAction::Bet || a.kind == HistoryAction::Raise) raiseSize(a, before, s.round);
        s.hasStood = true;
        s.stoodAt = std::max(before, s.round);
        if (s.round > highest_) {
            highest_ = s.round;
            // Any higher total, a short all-in included, makes the others answer again; hasStood
            // stays set and decides whether they may also raise.
            for (std::size_t k = 0; k < seats_.size(); ++k)
                if (static_cast<int>(k) != i) seats_[k].acted = false;
        }
        expected_ = roundComplete() ? -1 : nextAble(i);
    }

    // What a full raise adds now: the big blind or the round's largest full raise.
    unsigned long long raiseStep() const { return std::max(h_.bigBlind, largestRaise_); }

    // A bet or raise from `before` to `after` adds at least a full raise, unless it is an
    // all-in; a short all-in stands but does not raise the step.
    void raiseSize(const HistoryAction& a, unsigned long long before, unsigned long long after) {
        const unsigned long long added = after > before ? after - before : 0;
        // With a big blind of 20, a raise from 20 to 60 adds 40, so the next full raise must reach
        // 100. The step never shrinks within a street, because only an addition at least as large
        // replaces it.
        if (added >= raiseStep()) {
            largestRaise_ = added;
        } else if (!a.allIn) {
            problem(a.line, a.name + (a.kind == HistoryAction::Bet ? " bets " : " raises by ") + std::to_string(added) +
                                ", less than the minimum raise of " + std::to_string(raiseStep()));
        }
    }

    void moves() {
        // The board tells how far the hand went: no cards means one street, three cards two, five
        // cards four.
        const int streets = h_.board.size() >= 5 ? 4 : h_.board.size() >= 4 ? 3 : h_.board.size() >= 3 ? 2 : 1;
        street_ = 0;
        std::size_t next = 0;
        // Only the blinds at the head of the list are posted here; a later one reaches move, which
        // reports it.
        for (; next < h_.actions.size() && h_.actions[next].street == 0 &&
               (h_.actions[next].kind == HistoryAction::SmallBlind || h_.actions[next].kind == HistoryAction::BigBlind);
             ++next)
            blind(h_.actions[next]);
        if (bigBlind_ < 0) return problem(0, "no big blind");
        // Before the flop the seat after the big blind opens; with two seats that is the other
        // player.
        expected_ = nextAble(bigBlind_);
        if (roundComplete()) expected_ = -1;
        for (int street = 0; street < streets; ++street) {
            // Street 0 is not started this way, since that would wipe the blinds just posted.
            if (street > 0) startStreet(street);
            // Moves are taken in list order, so `next` stops at the first one of another street;
            // whatever is left over is reported at the end.
            for (; next < h_.actions.size() && h_.actions[next].street == street; ++next) move(h_.actions[next]);
            endStreet(street);
        }
        if (next < h_.actions.size()) problem(h_.actions[next].line, "a move on a street never dealt");
    }

    void money() {
        unsigned long long total = 0;
        // put is already net of returned chips, so the total pot must leave them out too.
        for (const SeatState& s : seats_) total += s.put;
        if (h_.totalPot != total)
            problem(0, "total pot " + std::to_string(h_.totalPot) + " but " + std::to_string(total) + " was put in");
        if (h_.rake != 0) problem(0, "rake is not 0");
        unsigned long long pots = 0;
        for (unsigned long long p : h_.pots) pots += p;
        if (!h_.pots.empty() && pots != h_.totalPot) problem(0, "the pots do not add up to the total");
        // One sum per listed pot, or a single one for the whole when the summary lists none; a
        // collection then has to carry pot -1.
        std::vector<unsigned long long> collected(std::max<std::size_t>(h_.pots.size(), 1), 0);
        for (const HistoryCollection& c : h_.collections) {
            const int i = indexOf(c.name);
            if (i < 0) {
                problem(c.line, "an unknown seat collects");
                continue;
            }
            if (seats_[i].folded) problem(c.line, c.name + " collects after folding");
            // Added before the pot number is checked, so the seat's final stack includes the
            // amount even when the pot is reported as wrong.
            seats_[i].collected += c.amount;
            const bool single = h_.pots.empty();
            if (single != (c.pot == -1) || (!single && c.pot >= static_cast<int>(h_.pots.size()))) {
                problem(c.line, "collected from a pot the summary does not list");
                continue;
            }
            collected[single ? 0 : static_cast<std::size_t>(c.pot)] += c.amount;
        }
        // A cancelled hand must pay nobody, so the comparison of pots with payouts below does not
        // apply.
        if (h_.cancelled) {
            if (!h_.collections.empty()) problem(0, "a cancelled hand pays out");
            return;
        }
        if (h_.pots.empty()) {
            if (collected[0] != h_.totalPot)
                problem(0, "collected " + std::to_string(collected[0]) + " of a pot of " + std::to_string(h_.totalPot));
        } else {
            for (std::size_t k = 0; k < h_.pots.size(); ++k)
                if (collected[k] != h_.pots[k])
                    problem(0, "pot " + std::to_string(k) + " of " + std::to_string(h_.pots[k]) + " pays " +
                                   std::to_string(collected[k]));
        }
    }

    void showdown() {
        // Holds the board and the shown cards. The hero's dealt cards are only compared, since
        // adding them would make the hero's own show look like a duplicate.
        std::set<int> seen;
        auto card = [&](int c, int line) {
            if (!seen.insert(c).second) problem(line, "a card appears twice");
        };
        for (int c : h_.board) card(c, 0);
        for (const HistoryShow& s : h_.shows) {
            const int i = indexOf(s.name);
            if (i < 0 || seats_[i].folded) problem(s.line, s.name + " shows without being in the hand");
            // Compared position by position, so the same two cards in swapped order count as
            // different.
            if (s.name == h_.hero && (s.cards[0] != h_.heroCards[0] || s.cards[1] != h_.heroCards[1]))
                problem(s.line, "the hero shows other cards than dealt");
            card(s.cards[0], s.line);
            card(s.cards[1], s.line);
        }
        if (!h_.hero.empty() && indexOf(h_.hero) < 0) problem(0, "cards dealt to an unknown seat");
    }

    void summary() {
        if (h_.summaryBoard != h_.board) problem(0, "the summary's board differs from the streets'");
        if (h_.summarySeats.size() != seats_.size()) problem(0, "the summary lists another number of seats");
        for (const HistorySummarySeat& line : h_.summarySeats) {
            const auto it = std::find_if(seats_.begin(), seats_.end(), [&](const SeatState& s) { return s.number == line.seat; });
            // rfind at position 0 is a prefix test. The name is cut off afterwards, so words
            // inside a name cannot be taken for a result.
            if (it == seats_.end() || line.rest.rfind(it->name, 0) != 0) {
                problem(0, "the summary names seat " + std::to_string(line.seat) + " wrongly");
                continue;
            }
            const std::string rest = line.rest.substr(it->name.size());
            if ((rest.find(" folded ") != std::string::npos) != it->folded)
                problem(0, "the summary of " + it->name + " says otherwise about folding");
            unsigned long long won = 0;
            // " collected (150)" gives 150, built digit by digit. A seat with neither wording has
            // won 0 and must have collected nothing.
            for (const char* key : {" and won (", " collected ("}) {
                const std::size_t at = rest.find(key);
                if (at == std::string::npos) continue;
                // The digits up to the closing parenthesis.
                for (std::size_t k = at + std::char_traits<char>::length(key); k < rest.size() && rest[k] >= '0' && rest[k] <= '9'; ++k)
                    won = won * 10 + static_cast<unsigned long long>(rest[k] - '0');
            }
            if (won != it->collected)
                problem(0, "the summary gives " + it->name + " " + std::to_string(won) + " but the hand paid " +
                               std::to_string(it->collected));
        }
    }

    const HistoryHand& h_;
    HistoryCheck out_;
    // Sorted by seat number and never reordered, as expected_ and bigBlind_ are indices into it.
    std::vector<SeatState> seats_;
    int street_ = 0;
    unsigned long long highest_ = 0;
    // Index of the seat due to move; -1 when the round is over.
    int expected_ = -1;
    int bigBlind_ = -1;
    unsigned long long largestRaise_ = 0;  // the round's largest full raise
};

}  // namespace

HistoryCheck checkHistoryHand(const HistoryHand& hand) { return Checker(hand).run(); }

std::vector<HistoryCheck> checkHandHistory(const std::string& text) {
    std::vector<HistoryCheck> out;
    for (const HistoryHand& h : readHandHistory(text)) out.push_back(checkHistoryHand(h));
    return out;
}

std::vector<std::string> compareWithGame(const HistoryCheck& check, const HandRecord& game) {
    std::vector<std::string> out;
    // The file's numbers are the game's plus a fixed base. A mismatch is noted and the stacks are
    // compared all the same.
    if (check.number != kHandNumberBase + game.number)
        out.push_back("hand " + std::to_string(check.number) + " is not the game's hand " +
                      std::to_string(kHandNumberBase + game.number));
    const std::vector<std::string> names = historySeatNames(game);
    for (std::size_t i = 0; i < game.seats.size(); ++i) {
        // Name i is matched with seat i of the record, so historySeatNames has to keep the order
        // of game.seats.
        const auto it = check.finalStacks.find(names[i]);
        if (it == check.finalStacks.end()) {
            out.push_back("hand " + std::to_string(check.number) + ": no seat " + names[i]);
        } else if (it->second != game.seats[i].endStack) {
            out.push_back("hand " + std::to_string(check.number) + ": " + names[i] + " ends with " +
                          std::to_string(it->second) + ", the game says " + std::to_string(game.seats[i].endStack));
        }
    }
    return out;
}

}  // namespace poker
