#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <set>
#include <vector>

#include "handeval/handeval.h"

namespace {

using namespace handeval::detail;

struct Multiset {
    std::uint32_t sum;
    int size;
};

// Every multiset of at most `cardsLeft` cards over `ranks` ranks, at most four of a rank.
void collect(const std::uint32_t* weights, int ranks, int cardsLeft, Multiset m, std::vector<Multiset>& out) {
    if (ranks == 0) {
        out.push_back(m);
        return;
    }
    for (int c = 0; c <= 4 && c <= cardsLeft; ++c) {
        collect(weights + 1, ranks - 1, cardsLeft - c, {m.sum + c * weights[0], m.size + c}, out);
    }
}

// The rank key must tell every multiset from every other in each field, inside the tables, and
// the rank table must have a slot for every pairing of a low and a high multiset.
TEST(EvalTablesTest, EachKeyFieldNamesOneMultisetInsideItsTable) {
    struct Field {
        const std::uint32_t* weights;
        int ranks;
        int limit;
    };
    const std::array<Field, 2> fields = {{{LOW_WEIGHTS, LOW_RANKS, LOW_KEY_LIMIT},
                                          {HIGH_WEIGHTS, handeval::NUM_RANKS - LOW_RANKS, HIGH_KEY_LIMIT}}};
    std::array<std::vector<Multiset>, 2> all;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        collect(fields[i].weights, fields[i].ranks, MAX_FAST_CARDS, {0, 0}, all[i]);
        std::set<std::uint32_t> distinct;
        for (const Multiset& m : all[i]) distinct.insert(m.sum);
        EXPECT_EQ(distinct.size(), all[i].size()) << "field " << i;
        EXPECT_EQ(*distinct.rbegin() + 1, static_cast<std::uint32_t>(fields[i].limit)) << "field " << i;
    }
    int pairings = 0;
    for (const Multiset& low : all[0]) {
        for (const Multiset& high : all[1]) pairings += low.size + high.size <= MAX_FAST_CARDS;
    }
    EXPECT_EQ(pairings, RANK_MULTISETS);
}

}  // namespace

namespace {

// The constant tables the build wrote are what the builder makes now: a builder changed
// without the data following it (or a generator writing something else) fails here.
TEST(EvalTablesDataTest, TheGeneratedTablesAreAFreshBuildsExactly) {
    auto fresh = std::make_unique<handeval::detail::EvalTables>();
    handeval::detail::buildEvalTables(*fresh);
    const handeval::detail::EvalTables& data = handeval::detail::TABLES;
    struct Table {
        const char* name;
        const void* built;
        const void* stored;
        std::size_t bytes;
    };
    const Table tables[] = {
        {"suitKey", fresh->suitKey, data.suitKey, sizeof data.suitKey},
        {"flushValue", fresh->flushValue, data.flushValue, sizeof data.flushValue},
        {"rowBase", fresh->rowBase, data.rowBase, sizeof data.rowBase},
        {"highIndex", fresh->highIndex, data.highIndex, sizeof data.highIndex},
        {"rankValue", fresh->rankValue, data.rankValue, sizeof data.rankValue},
    };
    for (const Table& t : tables) EXPECT_EQ(std::memcmp(t.built, t.stored, t.bytes), 0) << t.name;
}

}  // namespace
