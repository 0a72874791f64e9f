#pragma once
// The value of every hole pair an opponent could hold on one board (the board's cards and
// the pair's two), found once per board and shared: every seat at a table estimates its hand
// on the same board, so a street's pairs are valued once for the table, not once for each
// decision. The values are those the hand evaluator gives the pair and the board together.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "handeval/handeval.h"

namespace poker {

class BoardPairValues {
public:
    // Values every pair of cards off `board`.
    explicit BoardPairValues(StdDeck_CardMask board);

    // The values for `board` from a small cache of the boards valued last, made on a miss.
    // Any thread may ask; the values are never changed once made.
    static std::shared_ptr<const BoardPairValues> of(StdDeck_CardMask board);

    // Every pair of cards in the estimators' order: the higher card from 51 down and, for
    // each, the lower card from the higher minus one down, with the opponent model's band
    // (-1 for none).
    struct Pair {
        std::uint64_t bits;  // the pair's card mask
        std::uint16_t slot;  // low * 52 + high
        std::uint8_t low;
        std::uint8_t high;
        std::int8_t band;
    };
    static constexpr int kPairCount = 52 * 51 / 2;
    static const std::array<Pair, kPairCount>& pairs();

    // The same pairs grouped by band, the bands in order and the pairs without one last,
    // each group in the order of pairs(): a seat's standing against every pair is a count
    // per band, made by one branch-free pass over this order.
    static constexpr int kBandGroups = 4;  // OpponentModel's bands and "no band"
    static constexpr int kOtherCards = 51;
    struct BandOrder {
        std::array<std::uint16_t, kPairCount> index;   // each place's pair in pairs()
        std::array<int, kBandGroups + 1> begin;        // where each group starts; the last: the end
        std::array<std::int8_t, 52 * 52> groupOfSlot;  // the group of the pair low * 52 + high
        std::array<std::uint16_t, 52 * 52> placeOfSlot;  // the place of the pair low * 52 + high
        // For each card, the places and groups of the 51 pairs that hold it, by the other card.
        std::array<std::array<std::uint16_t, kOtherCards>, 52> placesWithCard;
        std::array<std::array<std::uint8_t, kOtherCards>, 52> groupsWithCard;
    };
    static const BandOrder& bandOrder();

    StdDeck_CardMask board() const { return board_; }
    // The values in the order of bandOrder(); 0 for a pair that shares a card with the board.
    const std::uint32_t* bandOrderedValues() const { return byBand_.data(); }
    // How many pairs of a group (of bandOrder()) share no card with the board.
    int offBoardCount(int group) const { return offBoard_[static_cast<size_t>(group)]; }
    // The value of the pair (low, high), low < high, both off the board; 0 for a pair that
    // shares a card with the board.
    std::uint32_t value(int low, int high) const { return byBand_[placeOfSlot_[low * 52 + high]]; }

private:
    // Fills byBand_ for board_.
    void valueEveryPair();

    StdDeck_CardMask board_;
    const std::uint16_t* placeOfSlot_;  // bandOrder()'s, which lives as long as the program
    std::array<int, kBandGroups> offBoard_{};
    // Held in place: a board's values are one allocation, made once a street.
    std::array<std::uint32_t, kPairCount> byBand_;  // in the order of bandOrder()
};

}  // namespace poker
