/*
 * Builds the text of a hand from its HandRecord and puts finished files in place. A Writer first
 * settles the players' names, then text() appends the parts in the order the reader expects:
 * heading and seats, blinds, hole cards, each street's moves and returned bets, the ending and the
 * summary. An unfinished hand gets a cancelled line in place of show down and collections.
 * handHistoryText makes a new Writer for each hand and joins the results, and writeHandHistoryFile
 * writes them to a temporary file that is then renamed over the target.
 */
#include "table/HandHistoryWriter.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>

#include "engine/HandName.h"
#include "table/EasternTime.h"

namespace poker {
namespace {

constexpr const char* kStreetHeaders[] = {"", "*** FLOP ***", "*** TURN ***", "*** RIVER ***"};
// Used for folds after the flop is dealt; a pre-flop fold has wording of its own and does not read
// the first entry.
constexpr const char* kStreetNames[] = {"Flop", "Flop", "Turn", "River"};
// How many board cards each street has dealt.
constexpr std::size_t kBoardSize[] = {0, 3, 4, 5};

// Writes the cards from `from` up to but not including `to`, stopping early where the list ends.
std::string cards(const std::vector<int>& list, std::size_t from, std::size_t to) {
    std::string out = "[";
    for (std::size_t i = from; i < to && i < list.size(); ++i) {
        if (i > from) out += ' ';
        out += historyCardText(list[i]);
    }
    out += ']';
    return out;
}

std::string holeText(const int (&c)[2]) {
    std::string out = "[";
    out += historyCardText(c[0]);
    out += ' ';
    out += historyCardText(c[1]);
    out += ']';
    return out;
}

std::string n(unsigned long long v) { return std::to_string(v); }

// Good for one call of text(): out_ and postedSmall_ carry on from where they were and are not
// reset.
class Writer {
public:
    explicit Writer(const HandRecord& h) : h_(h), names_(historySeatNames(h)) {
        // names_ follows the order of h.seats, while moves and pots refer to seat numbers, hence
        // the map.
        for (std::size_t i = 0; i < h.seats.size(); ++i) name_[h.seats[i].seat] = names_[i];
    }

    std::string text() {
        header();
        // The first blind from the small blind's seat is the small one. Every other blind, even a
        // second one from that seat, is written as big.
        for (const ActionTaken& a : h_.actions)
            if (a.blind) line(name_[a.seat] + ": posts " + (a.seat == h_.smallBlindSeat && !postedSmall_++ ? "small" : "big") +
                              " blind " + n(a.added) + allIn(a));
        line("*** HOLE CARDS ***");
        if (const SeatRecord* hero = h_.humanSeat(); hero && hero->cards[0] >= 0)
            line("Dealt to " + name_[hero->seat] + " " + holeText(hero->cards));
        for (int street = PREFLOP; street <= RIVER; ++street) {
            if (street > PREFLOP) {
                // The board stops growing at the first street not dealt, so the later ones are
                // left out too.
                if (h_.board.size() < kBoardSize[street]) break;
                // "*** TURN *** [Kh 7d 2c] [9s]": the board so far, then the street's cards.
                std::string l = kStreetHeaders[street];
                l += ' ';
                if (street > FLOP) {
                    l += cards(h_.board, 0, kBoardSize[street - 1]);
                    l += ' ';
                }
                l += cards(h_.board, kBoardSize[street - 1], kBoardSize[street]);
                line(l);
            }
            // The whole list is walked once per street, which keeps the recorded order within it.
            // Blinds are skipped because they stand above the hole cards.
            for (const ActionTaken& a : h_.actions)
                if (a.street == street && !a.blind) line(name_[a.seat] + ": " + actionText(a));
            for (const UncalledReturned& r : h_.returns)
                if (r.street == street) line("Uncalled bet (" + n(r.amount) + ") returned to " + name_[r.seat]);
        }
        if (!h_.finished) line("Hand cancelled");
        if (h_.finished && !h_.showdown.empty()) {
            line("*** SHOW DOWN ***");
            for (const ShownHand& s : h_.showdown)
                line(name_[s.seat] + ": shows " + holeText(s.cards) + " (" + handDescription(s.handValue) + ")");
        }
        if (h_.finished) collections();
        summary();
        return out_;
    }

private:
    void line(const std::string& l) { out_ += l + "\n"; }

    // A move that adds nothing gets no mark, even when the stack is already empty.
    static std::string allIn(const ActionTaken& a) { return a.added > 0 && a.stackAfter == 0 ? " and is all-in" : ""; }

    // The order of the tests matters. A fold also adds nothing and would read as a check, and an
    // all-in for less than the bet is a call: 60 against a highest of 100 gives "calls 60 and is
    // all-in".
    static std::string actionText(const ActionTaken& a) {
        if (a.action == FOLD) return "folds";
        if (a.added == 0) return "checks";
        if (a.roundTotal <= a.highestBefore) return "calls " + n(a.added) + allIn(a);
        if (a.highestBefore == 0) return "bets " + n(a.added) + allIn(a);
        // The first number is the step above the highest bid, not the chips added. With 10 already
        // in, going to 60 over a highest of 20 adds 50 and reads "raises 40 to 60".
        return "raises " + n(a.roundTotal - a.highestBefore) + " to " + n(a.roundTotal) + allIn(a);
    }

    void header() {
        line("PokerStars Hand #" + std::to_string(kHandNumberBase + h_.number) + ": Hold'em No Limit (" +
             n(h_.smallBlind) + "/" + n(h_.bigBlind) + ") - " + easternTimeText(h_.startedAt) + " ET");
        // Seats count from 0 in the record and from 1 in the text.
        line(std::string("Table '") + kHistoryTableName + "' 9-max (Play Money) Seat #" +
             std::to_string(h_.buttonSeat + 1) + " is the button");
        for (const SeatRecord& s : h_.seats)
            line("Seat " + std::to_string(s.seat + 1) + ": " + name_[s.seat] + " (" + n(s.startStack) + " in chips)");
    }

    // These names must match what the reader's collected() accepts, which tells a lone pot from
    // the main pot of several.
    std::string potName(const PotAwarded& p) const {
        if (h_.pots.size() == 1) return "pot";
        return p.index == 0 ? "main pot" : "side pot-" + std::to_string(p.index);
    }

    // Each winner's share has a line of its own, so a split pot gives several.
    void collections() {
        // The side pots first, the last one made first, as the format has it.
        for (auto p = h_.pots.rbegin(); p != h_.pots.rend(); ++p)
            for (const PotShare& w : p->winners)
                line(name_[w.seat] + " collected " + n(w.amount) + " from " + potName(*p));
    }

    void summary() {
        line("*** SUMMARY ***");
        unsigned long long total = 0;
        if (h_.finished) {
            for (const PotAwarded& p : h_.pots) total += p.amount;
        } else {
            // A cancelled hand's total is worked out from the moves: 5, 10 and 30 put in with 20
            // returned leave 25.
            for (const ActionTaken& a : h_.actions) total += a.added;
            for (const UncalledReturned& r : h_.returns) total -= r.amount;
        }
        std::string l = "Total pot " + n(total);
        if (h_.finished && h_.pots.size() > 1) {
            for (const PotAwarded& p : h_.pots)
                l += p.index == 0 ? " Main pot " + n(p.amount) + "." : " Side pot-" + std::to_string(p.index) + " " + n(p.amount) + ".";
        }
        line(l + " | Rake 0");
        if (!h_.board.empty()) line("Board " + cards(h_.board, 0, h_.board.size()));
        for (const SeatRecord& s : h_.seats) line(seatSummary(s));
    }

    // The tests run from fold to show down to uncontested win, and the first that fits ends the
    // line. One seat can have two tags, as the button is also the small blind when two play.
    std::string seatSummary(const SeatRecord& s) const {
        std::string l = "Seat " + std::to_string(s.seat + 1) + ": " + name_.at(s.seat);
        if (s.seat == h_.buttonSeat) l += " (button)";
        if (s.seat == h_.smallBlindSeat) l += " (small blind)";
        if (s.seat == h_.bigBlindSeat) l += " (big blind)";
        unsigned long long put = 0, won = 0;
        const ActionTaken* fold = nullptr;
        for (const ActionTaken& a : h_.actions) {
            if (a.seat != s.seat) continue;
            // Blinds count here, so a blind who folds before the flop is not marked "(didn't
            // bet)".
            put += a.added;
            if (a.action == FOLD && !fold) fold = &a;
        }
        for (const PotAwarded& p : h_.pots)
            for (const PotShare& w : p.winners)
                if (w.seat == s.seat) won += w.amount;
        if (fold) {
            if (fold->street == PREFLOP) return l + " folded before Flop" + (put == 0 ? " (didn't bet)" : "");
            return l + " folded on the " + kStreetNames[fold->street];
        }
        for (const ShownHand& sh : h_.showdown) {
            if (sh.seat != s.seat) continue;
            const std::string what = " with " + handDescription(sh.handValue);
            // won is the sum over all pots, so any share, even of a split pot, reads as won.
            return l + " showed " + holeText(sh.cards) + (won ? " and won (" + n(won) + ")" : " and lost") + what;
        }
        if (won) return l + " collected (" + n(won) + ")";
        // A seat that neither folded, showed nor won ends with its name and tags.
        return l;
    }

    const HandRecord& h_;
    std::vector<std::string> names_;
    std::map<int, std::string> name_;
    int postedSmall_ = 0;
    std::string out_;
};

}  // namespace

std::string historyCardText(int card) {
    static constexpr char kRanks[] = "23456789TJQKA";
    static constexpr char kSuits[] = "hdcs";
    std::string out = "??";
    if (card < 0 || card > 51) return out;
    out[0] = kRanks[card % 13];
    out[1] = kSuits[card / 13];
    return out;
}

// Gives one name per seat, in the order of hand.seats. Colons and square brackets are replaced
// because the reader splits lines at them, and control characters because a line break would cut
// the line in two.
std::vector<std::string> historySeatNames(const HandRecord& hand) {
    std::vector<std::string> out;
    std::set<std::string> taken;
    for (const SeatRecord& s : hand.seats) {
        std::string name = s.name;
        for (char& c : name) {
            // Where char is signed, bytes of 0x80 and above would be negative and count as control
            // characters; unsigned, they pass and UTF-8 names survive.
            const unsigned char u = static_cast<unsigned char>(c);
            if (c == ':' || c == '[' || c == ']' || u < 0x20 || u == 0x7f) c = '_';
        }
        // Spaces at the ends would not survive a reader that trims its fields.
        const std::size_t first = name.find_first_not_of(' ');
        name = first == std::string::npos ? std::string() : name.substr(first, name.find_last_not_of(' ') - first + 1);
        if (name.empty()) name = "Seat " + std::to_string(s.seat + 1);
        std::string unique = name;
        // Players are told apart by name alone in the text. Ann, Ann_2 and Ann become Ann, Ann_2
        // and Ann_3, because the number goes up until the name is free.
        for (int k = 2; taken.count(unique); ++k) unique = name + "_" + std::to_string(k);
        taken.insert(unique);
        out.push_back(unique);
    }
    return out;
}

std::string handHistoryText(const HandRecord& hand) { return Writer(hand).text(); }

std::string handHistoryText(const std::vector<HandRecord>& hands) {
    std::string out;
    for (std::size_t i = 0; i < hands.size(); ++i) {
        // Each hand ends with a line break, so this leaves two blank lines between hands; the
        // reader needs at least one to end a hand.
        if (i) out += "\n\n";
        out += handHistoryText(hands[i]);
    }
    return out;
}

bool writeHandHistoryFile(const std::string& path, const std::vector<HandRecord>& hands, std::string& error) {
    namespace fs = std::filesystem;
    const fs::path target(path);
    std::string tempName = ".";
    tempName += target.filename().string();
    tempName += ".tmp-";
    tempName += std::to_string(::getpid());
    // The temporary file lies in the target's own directory, so the rename stays within one file
    // system and replaces the target in one step. The process id keeps two running programs apart.
    const fs::path temp = target.parent_path() / tempName;
    const std::string text = handHistoryText(hands);
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    int saved = errno;
    // The call stands before `&& ok` so that it runs even after a failed write; the same goes for
    // fclose below, which must always release the file.
    ok = std::fflush(f) == 0 && ok;
    // fflush has only passed the data to the system. It is forced to disk before the rename, so
    // that a crash does not leave the target's name on incomplete contents.
    if (ok) ok = ::fsync(::fileno(f)) == 0;
    if (!ok) saved = errno;
    ok = std::fclose(f) == 0 && ok;
    if (!ok) saved = saved ? saved : errno;
    std::error_code ec;
    if (ok) {
        fs::rename(temp, target, ec);
        if (!ec) return true;
        error = "cannot write " + path + ": " + ec.message();
    } else {
        error = "cannot write " + path + ": " + std::strerror(saved);
    }
    // Both failures end here, and the old target is left as it was. The error text is already set,
    // so ec can be reused and its result ignored.
    fs::remove(temp, ec);
    return false;
}

}  // namespace poker
