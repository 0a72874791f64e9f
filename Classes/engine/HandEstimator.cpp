#include "engine/HandEstimator.h"

#include <algorithm>
#include <memory>

#include "engine/BoardPairValues.h"
#include "engine/OpponentWeights.h"
#include "stage/base/Log.h"

namespace poker {

namespace {

constexpr int kCards = 52;
constexpr int kFlopCards = 3;
constexpr int kTurnCards = 4;
constexpr int kHoleCards = 2;

// Where the compiler can pick a function's version for the processor at load time, the
// count pass comes also in an AVX2 version, eight values at a time. The counts are the
// same whichever version runs. Not under a sanitizer: the loader runs the picking code
// before the sanitizer's runtime is up, and the instrumented code crashes there.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && defined(__linux__) && \
    !defined(__ANDROID__) && !defined(__SANITIZE_THREAD__) && !defined(__SANITIZE_ADDRESS__)
#define NINESEATS_WIDE_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define NINESEATS_WIDE_VECTOR_CLONES
#endif

// How many of values[begin, end), taken as signed, are below `me` and how many equal it.
NINESEATS_WIDE_VECTOR_CLONES
void countBelowAndEqual(const std::uint32_t* values, int begin, int end, std::int32_t me, int& below, int& equal) {
    int ahead = 0;
    int tied = 0;
    for (int j = begin; j < end; ++j) {
        const std::int32_t v = static_cast<std::int32_t>(values[j]);
        ahead += me > v;
        tied += me == v;
    }
    below = ahead;
    equal = tied;
}

}  // namespace

HandEstimator::HandEstimator(StdDeck_CardMask holeCards, StdDeck_CardMask board)
    : holeCards_(holeCards),
      board_(board),
      mine_(holeCards | board),
      myValue_(handeval::evaluate(mine_, handeval::numCards(mine_))),
      values_(BoardPairValues::of(board)) {
    static_assert(BoardPairValues::kBandGroups == kNoBand + 1, "the estimator counts the same groups");
    const BoardPairValues::BandOrder& order = BoardPairValues::bandOrder();
    const std::uint32_t* theirs = values_->bandOrderedValues();
    // Hand values stay below 2^28, so they compare the same as signed numbers, which the
    // vector code compares without a bias.
    const std::int32_t me = static_cast<std::int32_t>(myValue_);
    // Every place first, in one branch-free pass the compiler can vectorise. A pair that
    // shares a card with the board has the value 0 there: below any hand of the seat's,
    // and only tied with none (no cards at all); those are taken out by their count.
    for (int group = 0; group <= kNoBand; ++group) {
        int ahead = 0;
        int tied = 0;
        const int begin = order.begin[static_cast<size_t>(group)];
        const int end = order.begin[static_cast<size_t>(group) + 1];
        countBelowAndEqual(theirs, begin, end, me, ahead, tied);
        const int offBoard = values_->offBoardCount(group);
        const int onBoard = end - begin - offBoard;
        if (me > 0) {
            ahead -= onBoard;
        } else {
            tied -= onBoard;
        }
        pairCount_ += offBoard;
        aheadByBand_[group] = ahead;
        tiedByBand_[group] = tied;
    }
    // Then the pairs off the board that hold one of the seat's cards are taken out again,
    // without a branch: a pair with a board card is 0 and counts nowhere. The counts go by
    // group into 16-bit fields of one word each, so the pass keeps them in registers.
    constexpr int kFieldBits = 16;
    constexpr std::uint64_t kField = 0xffff;
    static_assert(BoardPairValues::kBandGroups * kFieldBits <= 64, "a field per group in one word");
    std::uint64_t countFields = 0;
    std::uint64_t aheadFields = 0;
    std::uint64_t tiedFields = 0;
    int held[kCards];
    int heldCount = 0;
    handeval::forEachCard(holeCards, [&](int card) { held[heldCount++] = card; });
    for (int i = 0; i < heldCount; ++i) {
        const auto& places = order.placesWithCard[static_cast<size_t>(held[i])];
        const auto& groups = order.groupsWithCard[static_cast<size_t>(held[i])];
        for (int k = 0; k < BoardPairValues::kOtherCards; ++k) {
            const std::int32_t v = static_cast<std::int32_t>(theirs[places[static_cast<size_t>(k)]]);
            const std::uint64_t off = v != 0;
            const int shift = kFieldBits * groups[static_cast<size_t>(k)];
            countFields += off << shift;
            aheadFields += (off & static_cast<std::uint64_t>(me > v)) << shift;
            tiedFields += (off & static_cast<std::uint64_t>(me == v)) << shift;
        }
    }
    for (int group = 0; group <= kNoBand; ++group) {
        const int shift = kFieldBits * group;
        pairCount_ -= static_cast<int>((countFields >> shift) & kField);
        aheadByBand_[group] -= static_cast<int>((aheadFields >> shift) & kField);
        tiedByBand_[group] -= static_cast<int>((tiedFields >> shift) & kField);
    }
    // A pair of two of the seat's cards was taken out for each of them: put back once.
    for (int i = 0; i < heldCount; ++i) {
        for (int k = i + 1; k < heldCount; ++k) {
            const int low = std::min(held[i], held[k]);
            const int high = std::max(held[i], held[k]);
            const std::int32_t v = static_cast<std::int32_t>(values_->value(low, high));
            const int off = v != 0;
            const int group = order.groupOfSlot[static_cast<size_t>(low * kCards + high)];
            pairCount_ += off;
            aheadByBand_[group] += off & (me > v);
            tiedByBand_[group] += off & (me == v);
        }
    }
}

const std::vector<HandEstimator::OpponentPair>& HandEstimator::pairs() const {
    if (pairsMade_) return pairs_;
    pairsMade_ = true;
    const auto& all = BoardPairValues::pairs();
    pairs_.reserve(static_cast<size_t>(pairCount_));
    for (size_t i = 0; i < all.size(); ++i) {
        const BoardPairValues::Pair& p = all[i];
        if (p.bits & mine_.bits) continue;
        pairs_.push_back(OpponentPair{p.low, p.high, standing(myValue_, values_->value(p.low, p.high)),
                                      static_cast<std::uint8_t>(p.band < 0 ? kNoBand : p.band), p.slot, p.bits});
    }
    for (int card = 0; card < kCards; ++card) {
        if (!handeval::containsCard(mine_, card)) unseen_.push_back(card);
    }
    return pairs_;
}

double HandEstimator::handStrength(const float* weights) const {
    if (pairCount_ == 0) return 0.0;
    double ahead = 0.0;
    double tied = 0.0;
    if (weights == nullptr) {
        // Whole counts: adding 1.0 per pair gives these exactly.
        for (int band = 0; band <= kNoBand; ++band) {
            ahead += aheadByBand_[band];
            tied += tiedByBand_[band];
        }
    } else {
        for (const OpponentPair& p : pairs()) {
            const double w = weights[p.slot];
            if (p.now == AHEAD) ahead += w;
            if (p.now == TIED) tied += w;
        }
    }
    return (ahead + tied / 2) / pairCount_;
}

double HandEstimator::meanHandStrength(const std::vector<const float*>& weights) const {
    if (weights.empty()) return handStrength(nullptr);
    double sum = 0.0;
    for (const float* w : weights) sum += handStrength(w);
    return sum / static_cast<double>(weights.size());
}

namespace {

// A weight no smaller than this (or 0) is a multiple of 2^-40 (a float's 24 bits), and a sum
// of up to 1,326 such weights, below 2^11, then never rounds in a double's 53 bits: in any
// order it is the exact sum.
constexpr float kSmallestExactWeight = 0x1p-17f;

bool sumsExactly(float weight) { return weight == 0.0f || weight >= kSmallestExactWeight; }

}  // namespace

double HandEstimator::bandStrength(const OpponentWeights* weights) const {
    if (weights == nullptr) return handStrength(nullptr);
    if (pairCount_ == 0) return 0.0;
    double byBand[kNoBand + 1];
    bool exact = true;
    for (int band = 0; band < kNoBand; ++band) {
        byBand[band] = weights->band(band);
        exact = exact && sumsExactly(weights->band(band));
    }
    byBand[kNoBand] = 1.0;  // a position the model does not know keeps its initial weight
    double ahead = 0.0;
    double tied = 0.0;
    if (exact) {
        // Each product and the sum of the products are exact, as is the pair-by-pair sum.
        for (int band = 0; band <= kNoBand; ++band) {
            ahead += aheadByBand_[band] * byBand[band];
            tied += tiedByBand_[band] * byBand[band];
        }
    } else {
        for (const OpponentPair& p : pairs()) {
            const double w = byBand[p.band];
            if (p.now == AHEAD) ahead += w;
            if (p.now == TIED) tied += w;
        }
    }
    return (ahead + tied / 2) / pairCount_;
}

double HandEstimator::meanBandStrength(const std::vector<const OpponentWeights*>& weights) const {
    if (weights.empty()) return handStrength(nullptr);
    double sum = 0.0;
    for (const OpponentWeights* w : weights) sum += bandStrength(w);
    return sum / static_cast<double>(weights.size());
}

void HandEstimator::handPotential(GameState state, double& positive, double& negative) const {
    positive = 0.0;
    negative = 0.0;
    PotentialCounts counts;
    const int boardSize = handeval::numCards(board_);
    const bool holeOk = handeval::numCards(holeCards_) == kHoleCards;
    switch (state) {
    case FLOP:
        if (!holeOk || boardSize != kFlopCards) {
            STAGE_LOG_ERROR_AT("Classes/engine/HandEstimator");
            return;
        }
        countFlop(counts);
        break;
    case TURN:
        if (!holeOk || boardSize != kTurnCards) {
            STAGE_LOG_ERROR_AT("Classes/engine/HandEstimator");
            return;
        }
        countTurn(counts);
        break;
    case RIVER:
        // Nothing is to come: every pair stays where it is.
        for (const OpponentPair& p : pairs()) {
            ++counts.hp[p.now][p.now];
            ++counts.total[p.now];
        }
        break;
    default:
        break;
    }

    const long long dP = static_cast<long long>(counts.total[BEHIND] + counts.total[TIED] * 0.5);
    if (dP != 0) {
        positive = (counts.hp[BEHIND][AHEAD] + counts.hp[BEHIND][TIED] * 0.5 + counts.hp[TIED][AHEAD] * 0.5) /
                   static_cast<double>(dP);
    }
    const long long dN = static_cast<long long>(counts.total[AHEAD] + counts.total[TIED] * 0.5);
    if (dN != 0) {
        negative = (counts.hp[AHEAD][BEHIND] + counts.hp[TIED][BEHIND] * 0.5 + counts.hp[AHEAD][TIED] * 0.5) /
                   static_cast<double>(dN);
    }
}

// Ahead and tied are counted in locals: counting into `counts` in the loop is slower.
inline void HandEstimator::countCompletion(const std::vector<OpponentPair> (&byStanding)[3],
                                           const handeval::PartialHand& full, std::uint32_t me, std::uint64_t dealt,
                                           long long times, PotentialCounts& counts) {
    for (int now = 0; now < 3; ++now) {
        long long ahead = 0;
        long long tied = 0;
        long long seen = 0;
        for (const OpponentPair& p : byStanding[now]) {
            // A pair holding a card just dealt to the board cannot exist on this completion; the
            // totals set by the callers leave out the same cases.
            if (p.bits & dealt) continue;
            const std::uint32_t theirs = full.valueWith(p.low, p.high);
            ahead += me > theirs;
            tied += me == theirs;
            ++seen;
        }
        counts.hp[now][AHEAD] += times * ahead;
        counts.hp[now][TIED] += times * tied;
        counts.hp[now][BEHIND] += times * (seen - ahead - tied);
    }
}

// Every unordered turn-and-river pair once, counted twice: the exhaustive count visits each
// two-card completion in both orders.
void HandEstimator::countFlop(PotentialCounts& counts) const {
    std::vector<OpponentPair> byStanding[3];
    for (const OpponentPair& p : pairs()) byStanding[p.now].push_back(p);

    const handeval::PartialHand mineHand(mine_);
    const handeval::PartialHand boardHand(board_);
    const size_t unseen = unseen_.size();
    for (size_t i = 0; i < unseen; ++i) {
        const int turn = unseen_[i];
        const handeval::PartialHand mineTurn = mineHand.plus(turn);
        const handeval::PartialHand boardTurn = boardHand.plus(turn);
        for (size_t j = i + 1; j < unseen; ++j) {
            const int river = unseen_[j];
            const std::uint32_t me = mineTurn.valueWith(river);
            const handeval::PartialHand full = boardTurn.plus(river);
            const std::uint64_t dealt = handeval::cardMask(turn).bits | handeval::cardMask(river).bits;
            countCompletion(byStanding, full, me, dealt, 2, counts);
        }
    }
    // Each pair leaves unseen - 2 cards for the turn and one fewer for the river.
    const long long completions = static_cast<long long>(unseen - 2) * static_cast<long long>(unseen - 3);
    for (int now = 0; now < 3; ++now) counts.total[now] = completions * static_cast<long long>(byStanding[now].size());
}

void HandEstimator::countTurn(PotentialCounts& counts) const {
    std::vector<OpponentPair> byStanding[3];
    for (const OpponentPair& p : pairs()) byStanding[p.now].push_back(p);

    const handeval::PartialHand mineHand(mine_);
    const handeval::PartialHand boardHand(board_);
    for (const int river : unseen_) {
        const std::uint32_t me = mineHand.valueWith(river);
        const handeval::PartialHand full = boardHand.plus(river);
        countCompletion(byStanding, full, me, handeval::cardMask(river).bits, 1, counts);
    }
    const long long completions = static_cast<long long>(unseen_.size()) - 2;
    for (int now = 0; now < 3; ++now) counts.total[now] = completions * static_cast<long long>(byStanding[now].size());
}

}  // namespace poker
