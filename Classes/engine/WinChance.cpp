/*
 * Estimates by random deals how much of the pot a hand wins on average. The query is checked
 * first, then each deal draws opponents' cards and the missing board cards from the unseen ones
 * and compares seven-card values. Equal queries, seed included, give equal results unless
 * cancelled, and seedOf derives a repeatable seed from the cards and opponent count.
 */
#include "engine/WinChance.h"

#include <array>

#include "handeval/handeval.h"

namespace poker {
namespace {

constexpr int kMaxOpponents = 8;
constexpr int kBoardCards = 5;
constexpr int kMaxDeals = 10'000'000;
// How many deals run between two looks at the cancel flag.
constexpr int kCancelStride = 256;

// splitmix64: small, fast and the same everywhere.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // Uniform in [0, bound) by the multiply-shift method; the bias is below 2^-50 here.
    unsigned below(unsigned bound) {
        return static_cast<unsigned>((static_cast<unsigned __int128>(next()) * bound) >> 64);
    }

private:
    std::uint64_t state_;
};

bool isCard(int card) { return card >= 0 && card < handeval::NUM_CARDS; }

}  // namespace

std::optional<double> estimateWinChance(const WinChanceQuery& q, const std::atomic<bool>* cancel) {
    const std::size_t boardSize = q.board.size();
    if (boardSize != 0 && boardSize != 3 && boardSize != 4 && boardSize != 5) return std::nullopt;
    if (q.opponents < 0 || q.opponents > kMaxOpponents || q.deals < 1 || q.deals > kMaxDeals) return std::nullopt;
    StdDeck_CardMask known{};
    // One mask collects hole and board cards, so a card repeated in either or across both is
    // rejected.
    for (int card : q.hole) {
        if (!isCard(card) || handeval::containsCard(known, card)) return std::nullopt;
        known |= handeval::cardMask(card);
    }
    StdDeck_CardMask board{};
    for (int card : q.board) {
        if (!isCard(card) || handeval::containsCard(known, card)) return std::nullopt;
        known |= handeval::cardMask(card);
        board |= handeval::cardMask(card);
    }
    // Comes after the checks, so an invalid query gives no value even without opponents.
    if (q.opponents == 0) return 1.0;

    std::array<int, handeval::NUM_CARDS> rest{};
    unsigned restCount = 0;
    for (int card = 0; card < handeval::NUM_CARDS; ++card)
        if (!handeval::containsCard(known, card)) rest[restCount++] = card;
    const int toCome = kBoardCards - static_cast<int>(boardSize);
    // Three opponents on a flop need 2 * 3 + 2 = 8 cards. The limits allow at most 21, always
    // fewer than the unseen cards, so the draw's bound stays above zero.
    const unsigned drawn = static_cast<unsigned>(2 * q.opponents + toCome);
    const StdDeck_CardMask hole = handeval::cardMask(q.hole[0]) | handeval::cardMask(q.hole[1]);

    Random random(q.seed);
    double share = 0.0;
    for (int deal = 0; deal < q.deals; ++deal) {
        // Also looked at before the first deal; a cancelled run drops its partial sum.
        if (cancel && deal % kCancelStride == 0 && cancel->load(std::memory_order_relaxed)) return std::nullopt;
        // The first `drawn` places of `rest` become a random draw (a partial shuffle).
        for (unsigned i = 0; i < drawn; ++i) {
            // Starting at i keeps places already drawn. The order left by the last deal needs no
            // reset, as each draw is uniform from any order.
            const unsigned j = i + random.below(restCount - i);
            std::swap(rest[i], rest[j]);
        }
        StdDeck_CardMask full = board;
        // Board cards sit behind the opponents' pairs: with three opponents, places 0 to 5 are
        // hands and the board starts at 6.
        for (int i = 0; i < toCome; ++i) full |= handeval::cardMask(rest[static_cast<unsigned>(2 * q.opponents + i)]);
        const std::uint32_t mine = handeval::evaluate(full | hole, 7);
        // Counts this hand too, so a tie with one opponent adds 1 / 2 and with two adds 1 / 3.
        int tied = 1;
        bool beaten = false;
        for (int o = 0; o < q.opponents && !beaten; ++o) {
            const StdDeck_CardMask theirs =
                handeval::cardMask(rest[static_cast<unsigned>(2 * o)]) | handeval::cardMask(rest[static_cast<unsigned>(2 * o + 1)]);
            const std::uint32_t value = handeval::evaluate(full | theirs, 7);
            if (value > mine) beaten = true;
            if (value == mine) ++tied;
        }
        if (!beaten) share += 1.0 / tied;
    }
    return share / q.deals;
}

std::uint64_t seedOf(const WinChanceQuery& q) {
    // FNV-1a over the cards in order and the number of opponents.
    std::uint64_t h = 0xcbf29ce484222325ULL;
    // Order matters: the same two hole cards swapped generally give another seed.
    auto mix = [&h](int v) {
        h ^= static_cast<std::uint64_t>(static_cast<unsigned>(v) & 0xffu);
        h *= 0x100000001b3ULL;
    };
    mix(q.hole[0]);
    mix(q.hole[1]);
    for (int card : q.board) mix(card);
    mix(q.opponents);
    return h;
}

}  // namespace poker
