#include "handeval/EvalTables.h"

#include <algorithm>
#include <array>
#include <vector>

#include "handeval/HandValue.h"

// How the evaluator's tables are made: by the generator at build time (tools/evaltables),
// whose output is the constant data the library reads, and by the test that checks that
// data against a fresh build.

namespace handeval::detail {

namespace {

constexpr int ACE = NUM_RANKS - 1;
constexpr int FIVE = 3;

struct ValueBuilder {
    std::uint32_t value;
    int next = 0;
    explicit ValueBuilder(int type) : value(static_cast<std::uint32_t>(type) << HAND_TYPE_SHIFT) {}
    ValueBuilder& rank(int r) {
        value |= static_cast<std::uint32_t>(r) << (TOP_CARD_SHIFT - 4 * next++);
        return *this;
    }
};

// High card of the highest five consecutive ranks in the set (the wheel counts up to the five),
// or -1 without a straight.
int straightTop(unsigned ranks) {
    for (int top = ACE; top >= FIVE + 1; --top) {
        const unsigned run = 0x1fu << (top - 4);
        if ((ranks & run) == run) return top;
    }
    const unsigned wheel = (1u << ACE) | 0xfu;
    return (ranks & wheel) == wheel ? FIVE : -1;
}

// Appends up to `count` of the highest ranks held at least `atLeast` times, skipping `skipA` and
// `skipB`.
void addHighest(ValueBuilder& v, const RankCounts& counts, int count, int atLeast = 1, int skipA = -1,
                int skipB = -1) {
    for (int r = ACE; r >= 0 && count > 0; --r) {
        if (counts[r] >= atLeast && r != skipA && r != skipB) {
            v.rank(r);
            --count;
        }
    }
}

int highestWithCount(const RankCounts& counts, int atLeast, int skip = -1) {
    for (int r = ACE; r >= 0; --r) {
        if (counts[r] >= atLeast && r != skip) return r;
    }
    return -1;
}


// The flush or straight flush made by one suit's ranks; 0 for fewer than five.
std::uint32_t suitedValue(unsigned ranks) {
    if (__builtin_popcount(ranks) < 5) return 0;
    if (const int top = straightTop(ranks); top >= 0) return ValueBuilder(STRAIGHT_FLUSH).rank(top).value;
    ValueBuilder v(FLUSH);
    int taken = 0;
    for (int r = ACE; r >= 0 && taken < 5; --r) {
        if (ranks & (1u << r)) {
            v.rank(r);
            ++taken;
        }
    }
    return v.value;
}

struct Multiset {
    std::uint32_t key;
    int size;
    RankCounts counts;  // over all thirteen ranks
};

// Every multiset of at most seven cards (at most four of a rank) over ranks [first, last).
std::vector<Multiset> multisets(int first, int last) {
    std::vector<Multiset> all{Multiset{0, 0, {}}};
    for (int r = first; r < last; ++r) {
        const std::size_t before = all.size();
        for (int c = 1; c <= 4; ++c) {
            for (std::size_t i = 0; i < before; ++i) {
                Multiset m = all[i];
                if (m.size + c > MAX_FAST_CARDS) continue;
                m.key += c * rankWeight(r);
                m.size += c;
                m.counts[r] = c;
                all.push_back(m);
            }
        }
    }
    return all;
}

}  // namespace

std::uint32_t rankCountValue(const RankCounts& counts) {
    unsigned present = 0;
    for (int r = 0; r < NUM_RANKS; ++r) {
        if (counts[r] > 0) present |= 1u << r;
    }
    if (const int quad = highestWithCount(counts, 4); quad >= 0) {
        ValueBuilder v(QUADS);
        v.rank(quad);
        addHighest(v, counts, 1, 1, quad);
        return v.value;
    }
    const int trip = highestWithCount(counts, 3);
    if (trip >= 0) {
        if (const int pair = highestWithCount(counts, 2, trip); pair >= 0) {
            return ValueBuilder(FULL_HOUSE).rank(trip).rank(pair).value;
        }
    }
    if (const int top = straightTop(present); top >= 0) return ValueBuilder(STRAIGHT).rank(top).value;
    if (trip >= 0) {
        ValueBuilder v(TRIPS);
        v.rank(trip);
        addHighest(v, counts, 2, 1, trip);
        return v.value;
    }
    const int pair = highestWithCount(counts, 2);
    if (pair < 0) {
        ValueBuilder v(HIGH_CARD);
        addHighest(v, counts, 5);
        return v.value;
    }
    if (const int second = highestWithCount(counts, 2, pair); second >= 0) {
        ValueBuilder v(TWO_PAIR);
        v.rank(pair).rank(second);
        addHighest(v, counts, 1, 1, pair, second);
        return v.value;
    }
    ValueBuilder v(ONE_PAIR);
    v.rank(pair);
    addHighest(v, counts, 3, 1, pair);
    return v.value;
}

void buildEvalTables(EvalTables& t) {
    auto& suitKey = t.suitKey;
    auto& flushValue = t.flushValue;
    auto& rowBase = t.rowBase;
    auto& highIndex = t.highIndex;
    auto& rankValue = t.rankValue;
    for (unsigned ranks = 0; ranks < (1u << NUM_RANKS); ++ranks) {
        std::uint32_t key = 0;
        for (int r = 0; r < NUM_RANKS; ++r) {
            if (ranks & (1u << r)) key += rankWeight(r);
        }
        flushValue[ranks] = suitedValue(ranks);
        suitKey[ranks] = key | (flushValue[ranks] != 0 ? FLUSH_FLAG : 0);
    }

    // Columns: high-rank multisets ordered by size, so those of at most t cards come first.
    std::vector<Multiset> high = multisets(LOW_RANKS, NUM_RANKS);
    std::stable_sort(high.begin(), high.end(),
                     [](const Multiset& a, const Multiset& b) { return a.size < b.size; });
    std::array<int, MAX_FAST_CARDS + 2> upToSize{};  // upToSize[t + 1] = columns of <= t cards
    for (std::size_t i = 0; i < high.size(); ++i) {
        highIndex[high[i].key >> HIGH_KEY_SHIFT] = static_cast<std::uint16_t>(i);
        ++upToSize[high[i].size + 1];
    }
    for (std::size_t t = 1; t < upToSize.size(); ++t) upToSize[t] += upToSize[t - 1];

    // Rows: one per low-rank multiset, as long as the columns that still fit in seven cards.
    std::uint32_t next = 0;
    for (const Multiset& low : multisets(0, LOW_RANKS)) {
        rowBase[low.key] = next;
        const int columns = upToSize[MAX_FAST_CARDS - low.size + 1];
        for (int i = 0; i < columns; ++i) {
            RankCounts counts = low.counts;
            for (int r = LOW_RANKS; r < NUM_RANKS; ++r) counts[r] = high[i].counts[r];
            rankValue[next + i] = rankCountValue(counts);
        }
        next += columns;
    }
}

}  // namespace handeval::detail
