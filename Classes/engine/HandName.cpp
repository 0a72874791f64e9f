/*
 * Turns a packed hand value into English by reading its type and its top and second ranks, then
 * putting rank words from two tables into a phrase. Two switches over the same hand types give the
 * two wordings, so a change to the types concerns both. Starting from cards instead, the code
 * first gathers them into one mask, giving up with an empty string on a bad card, then evaluates
 * the mask and names the result.
 */
#include "engine/HandName.h"

#include "handeval/handeval.h"

namespace poker {
namespace {

constexpr const char* kRankNames[13] = {"Deuce", "Three", "Four", "Five", "Six",  "Seven", "Eight",
                                        "Nine",  "Ten",   "Jack", "Queen", "King", "Ace"};
constexpr const char* kRankPlurals[13] = {"Deuces", "Threes", "Fours", "Fives", "Sixes",  "Sevens", "Eights",
                                          "Nines",  "Tens",   "Jacks", "Queens", "Kings", "Aces"};
// Ranks count from 0 at the deuce, as in the name tables, so the five is 3 and the ace 12.
constexpr int kAce = 12;
constexpr int kFive = 3;

std::string one(int rank) { return kRankNames[rank]; }
std::string many(int rank) { return kRankPlurals[rank]; }
// The low end of a straight topped by `top`; a five-high straight starts at the ace.
std::string lowEnd(int top) { return top == kFive ? one(kAce) : one(top - 4); }

}  // namespace

std::string handName(std::uint32_t value) {
    // The second rank is read for every type but worded only for two pair and a full house.
    const int top = handeval::topCard(value), second = handeval::secondCard(value);
    switch (handeval::handType(value)) {
        case handeval::HIGH_CARD: return one(top) + " high";
        case handeval::ONE_PAIR: return "Pair of " + many(top);
        case handeval::TWO_PAIR: return "Two pair, " + many(top) + " and " + many(second);
        case handeval::TRIPS: return "Three of a kind, " + many(top);
        case handeval::STRAIGHT: return "Straight, " + one(top) + " high";
        case handeval::FLUSH: return "Flush, " + one(top) + " high";
        case handeval::FULL_HOUSE: return "Full house, " + many(top) + " full of " + many(second);
        case handeval::QUADS: return "Four of a kind, " + many(top);
        // A royal flush has no type of its own: it is the straight flush whose top card is the
        // ace.
        case handeval::STRAIGHT_FLUSH: return top == kAce ? "Royal flush" : "Straight flush, " + one(top) + " high";
        default: return {};
    }
}

std::string handDescription(std::uint32_t value) {
    const int top = handeval::topCard(value), second = handeval::secondCard(value);
    switch (handeval::handType(value)) {
        case handeval::HIGH_CARD: return "high card " + one(top);
        case handeval::ONE_PAIR: return "a pair of " + many(top);
        case handeval::TWO_PAIR: return "two pair, " + many(top) + " and " + many(second);
        case handeval::TRIPS: return "three of a kind, " + many(top);
        // Top rank 7 (Nine) gives low end 7 - 4 = 3, so "a straight, Five to Nine"; top rank 3
        // gives "Ace to Five".
        case handeval::STRAIGHT: return "a straight, " + lowEnd(top) + " to " + one(top);
        case handeval::FLUSH: return "a flush, " + one(top) + " high";
        case handeval::FULL_HOUSE: return "a full house, " + many(top) + " full of " + many(second);
        case handeval::QUADS: return "four of a kind, " + many(top);
        case handeval::STRAIGHT_FLUSH:
            return top == kAce ? "a Royal Flush" : "a straight flush, " + lowEnd(top) + " to " + one(top);
        default: return {};
    }
}

std::string bestHandName(const int (&hole)[2], const std::vector<int>& board) {
    StdDeck_CardMask all{};
    int n = 0;
    // The range is checked before the mask is built, and a repeat is refused before it is counted,
    // so `n` stays equal to the number of cards in `all`, which evaluate is given alongside the
    // mask.
    auto add = [&](int card) {
        if (card < 0 || card >= handeval::NUM_CARDS) return false;
        const StdDeck_CardMask c = handeval::cardMask(card);
        if ((all & c).bits) return false;
        all |= c;
        ++n;
        return true;
    };
    for (int c : hole)
        if (!add(c)) return {};
    for (int c : board)
        if (!add(c)) return {};
    return handName(handeval::evaluate(all, n));
}

}  // namespace poker
