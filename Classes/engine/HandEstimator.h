#pragma once
// A computer seat's estimates of its hand against the hole pairs an opponent could hold:
// the share of pairs it is ahead of now (weighted by an opponent model or uniform), and
// the hand potential, the chances that the cards still to come turn a hand that is behind
// into one ahead or the reverse.
//
// The results are those of the plain exhaustive count over every opponent pair (and every
// completion of the board): the same counters, the same sums in the same order. To get
// there fast, the pairs' values on the board come from BoardPairValues, valued once per
// board for every seat; the seat's own value on each completion does not depend on the
// opponent's pair and is found once per completion; and the pairs' standing now is found
// once and shared by every opponent's weights. Against weights kept by band
// (OpponentWeights) the strength is counted per band when the sum cannot round (see
// bandStrength). An estimator holds for the seat's cards and the board it was made for:
// a seat keeps one for a whole street.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/OpponentModel.h"
#include "engine/PokerTypes.h"
#include "handeval/handeval.h"

namespace poker {

class BoardPairValues;
class OpponentWeights;

class HandEstimator {
public:
    // Prepares the estimates for `holeCards` on `board` (0, 3, 4 or 5 cards).
    HandEstimator(StdDeck_CardMask holeCards, StdDeck_CardMask board);

    // The chance of being ahead now, ties counting half: the weight of the opponent pairs
    // beaten plus half the weight of those tied, over the number of pairs. `weights` holds
    // one weight per pair position low * 52 + high (an opponent model); null means 1.0 for
    // every pair.
    double handStrength(const float* weights) const;

    // The mean of handStrength over several opponents' weights, in the order given; the
    // uniform strength when the list is empty.
    double meanHandStrength(const std::vector<const float*>& weights) const;

    // The same against weights kept by band (null: uniform); bit for bit the strength
    // against the pair weights they stand for.
    double bandStrength(const OpponentWeights* weights) const;
    double meanBandStrength(const std::vector<const OpponentWeights*>& weights) const;

    // The chances of pulling ahead from behind (`positive`) and of falling behind from ahead
    // (`negative`) with the cards still to come on `state`'s street, unweighted. Both 0
    // before the flop and on the river. A board whose size does not fit the street is a
    // broken precondition: logged, and both are 0.
    void handPotential(GameState state, double& positive, double& negative) const;

    // The seat's value now, and the number of opponent pairs counted.
    std::uint32_t myValue() const { return myValue_; }
    int pairCount() const { return pairCount_; }
    StdDeck_CardMask holeCards() const { return holeCards_; }
    StdDeck_CardMask board() const { return board_; }

private:
    // Where an opponent pair stands against the seat: ahead, tied or behind (the seat's view).
    enum Standing : std::uint8_t { AHEAD = 0, TIED = 1, BEHIND = 2 };

    struct OpponentPair {
        std::uint8_t low;
        std::uint8_t high;
        std::uint8_t now;    // Standing with the board as it is
        std::uint8_t band;   // OpponentModel band, kNoBand for a pair the model does not know
        std::uint16_t slot;  // low * 52 + high
        std::uint64_t bits;  // the pair's card mask
    };
    static constexpr int kNoBand = OpponentModel::kBands;

    static Standing standing(std::uint32_t mine, std::uint32_t theirs) {
        return mine > theirs ? AHEAD : (mine == theirs ? TIED : BEHIND);
    }

    // HP[now][then] and HPTotal[now] of the hand potential.
    struct PotentialCounts {
        long long hp[3][3] = {};
        long long total[3] = {};
    };
    void countFlop(PotentialCounts& counts) const;
    void countTurn(PotentialCounts& counts) const;
    // Adds `times` x how `me` stands against each pair, by its standing now, that the
    // dealt cards leave possible, on the completed board `full`.
    static void countCompletion(const std::vector<OpponentPair> (&byStanding)[3], const handeval::PartialHand& full,
                                std::uint32_t me, std::uint64_t dealt, long long times, PotentialCounts& counts);

    StdDeck_CardMask holeCards_;
    StdDeck_CardMask board_;
    StdDeck_CardMask mine_;
    std::uint32_t myValue_;
    // The pair list, made on first use: the strength by band and the uniform strength need
    // only the counts. Not for use from two threads at once.
    const std::vector<OpponentPair>& pairs() const;

    std::shared_ptr<const BoardPairValues> values_;
    int pairCount_ = 0;
    mutable bool pairsMade_ = false;
    mutable std::vector<OpponentPair> pairs_;  // every pair outside mine_, higher card from 51 down
    mutable std::vector<int> unseen_;          // cards outside mine_, ascending
    // Pairs ahead of and tied with the seat now, by band (the last one: no band).
    int aheadByBand_[OpponentModel::kBands + 1] = {};
    int tiedByBand_[OpponentModel::kBands + 1] = {};
};

}  // namespace poker
