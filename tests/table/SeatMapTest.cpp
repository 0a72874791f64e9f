// The per-seat list of a hand's bookkeeping: seat order whatever the order of insertion,
// one value per seat, a value made as T() on first use and kept until cleared.
#include "table/SeatMap.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using poker::SeatMap;

// Copies through begin() and end(), so comparing the result checks the order of iteration as well
// as the values.
std::vector<std::pair<int, int>> entriesOf(const SeatMap<int>& map) {
    return std::vector<std::pair<int, int>>(map.begin(), map.end());
}

TEST(SeatMap, KeepsOneValuePerSeatInSeatOrder) {
    struct Row {
        const char* name;
        std::vector<std::pair<int, int>> writes;  // seat, value added
        std::vector<std::pair<int, int>> expected;
    };
    const Row rows[] = {
        {"nothing", {}, {}},
        {"rising", {{0, 1}, {3, 2}, {8, 3}}, {{0, 1}, {3, 2}, {8, 3}}},
        {"falling", {{8, 3}, {3, 2}, {0, 1}}, {{0, 1}, {3, 2}, {8, 3}}},
        {"a seat written twice adds up", {{5, 10}, {2, 1}, {5, 20}}, {{2, 1}, {5, 30}}},
        {"between two", {{1, 1}, {7, 7}, {4, 4}, {6, 6}, {2, 2}}, {{1, 1}, {2, 2}, {4, 4}, {6, 6}, {7, 7}}},
        {"numbers beyond a table's", {{12, 1}, {-1, 2}, {100, 3}}, {{-1, 2}, {12, 1}, {100, 3}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SeatMap<int> map;
        // Adding with += relies on a first use starting from 0: for seat 5 the writes 10 and 20
        // give 0 + 10 + 20 = 30, in one entry.
        for (const auto& [seat, value] : row.writes) map[seat] += value;
        EXPECT_EQ(entriesOf(map), row.expected);
        EXPECT_EQ(map.size(), row.expected.size());
        EXPECT_EQ(map.empty(), row.expected.empty());
        for (const auto& [seat, value] : row.expected) {
            // An absent seat's find() gives nullptr, so this must stop the test before the next
            // line dereferences it.
            ASSERT_TRUE(map.contains(seat)) << seat;
            EXPECT_EQ(*map.find(seat), value) << seat;
        }
    }
}

TEST(SeatMap, AnAbsentSeatHasNoValueUntilWrittenAndNoneAfterClear) {
    SeatMap<std::vector<int>> map;
    // Asked before the first write, since operator[] would create the entry; contains() afterwards
    // also shows that find() adds none.
    EXPECT_EQ(map.find(3), nullptr);
    EXPECT_FALSE(map.contains(3));
    map[3].push_back(12);
    map[3].push_back(40);
    map[1];  // made empty
    ASSERT_NE(map.find(3), nullptr);
    EXPECT_EQ(*map.find(3), (std::vector<int>{12, 40}));
    ASSERT_NE(map.find(1), nullptr);
    EXPECT_TRUE(map.find(1)->empty());
    // Seat 2 lies between the filled seats 1 and 3, so a lookup that settled for the next higher
    // seat would fail here.
    EXPECT_EQ(map.find(2), nullptr);
    map.clear();
    EXPECT_TRUE(map.empty());
    EXPECT_EQ(map.find(3), nullptr);
    // The old list held 12 and 40; finding either again would mean that clear() had kept the value
    // for reuse.
    EXPECT_TRUE(map[3].empty()) << "a seat written after clear() starts from T()";
}

}  // namespace
