// A seat's list of its opponents' weights: seat order whatever the order of the first
// actions and the seats' addresses, one entry per opponent, and the storage kept.
#include "engine/OpponentWeightsBySeat.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/Player.h"
#include "stage/base/Log.h"

namespace {

using poker::OpponentWeights;
using poker::OpponentWeightsBySeat;
using poker::Player;

// Reads the seat numbers in the list's own iteration order without sorting them, so a wrong order
// in the list reaches the caller's comparison.
std::vector<int> seatOrder(const OpponentWeightsBySeat& list) {
    std::vector<int> ids;
    for (const auto& entry : list) ids.push_back(entry.first->id);
    return ids;
}

// Each row starts with fresh seats and a fresh list, and feeds first actions in a different order
// to see the same rising seat numbers come out.
TEST(OpponentWeightsBySeat, EntriesFollowTheSeatNumbersWhateverTheOrderOfTheirFirstActions) {
    struct Row {
        const char* name;
        std::vector<int> firstActions;  // seat numbers, in the order they first act
        std::vector<int> expected;
    };
    const Row rows[] = {
        {"rising", {1, 2, 3, 5, 8}, {1, 2, 3, 5, 8}},
        {"falling", {8, 5, 3, 2, 1}, {1, 2, 3, 5, 8}},
        {"around the button", {6, 7, 8, 0, 1, 2}, {0, 1, 2, 6, 7, 8}},
        {"repeated actors", {4, 2, 4, 7, 2, 0}, {0, 2, 4, 7}},
        {"a full table's opponents", {5, 1, 8, 3, 7, 0, 6, 2, 4}, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The optionals let each player be built in place with its own seat number. The list
        // refers to players by address, so they must stay put while it is in use; declared first,
        // they also outlive it.
        std::array<std::optional<Player>, 9> seats;
        for (int id = 0; id < 9; ++id) seats[static_cast<size_t>(id)].emplace(nullptr, poker::COMPUTER, 500, id);
        OpponentWeightsBySeat list;
        // Indexing makes the entry at a player's first action and finds it again later, so 4, 2,
        // 4, 7, 2, 0 leaves four entries, not six.
        for (int id : row.firstActions) list[&*seats[static_cast<size_t>(id)]].apply(poker::CALL);
        EXPECT_EQ(seatOrder(list), row.expected);
        EXPECT_EQ(list.size(), row.expected.size());
    }
}

// Two seats that share a number (stand-ins in tests) keep the order of their addresses.
TEST(OpponentWeightsBySeat, SeatsSharingANumberGoInAddressOrder) {
    std::array<std::optional<Player>, 3> seats;
    for (auto& seat : seats) seat.emplace(nullptr, poker::COMPUTER, 500, 4);
    OpponentWeightsBySeat list;
    // Acting in the order 2, 0, 1 makes the expected result differ from the order of insertion.
    // Array elements lie at rising addresses, so address order is 0, 1, 2.
    list[&*seats[2]].apply(poker::BET);
    list[&*seats[0]].apply(poker::CALL);
    list[&*seats[1]].apply(poker::FOLD);
    // Pointers are collected here because seatOrder would give 4 three times and show nothing.
    std::vector<const Player*> order;
    for (const auto& entry : list) order.push_back(entry.first);
    EXPECT_EQ(order, (std::vector<const Player*>{&*seats[0], &*seats[1], &*seats[2]}));
}

TEST(OpponentWeightsBySeat, EachOpponentKeepsItsOwnWeightsUntilErasedOrCleared) {
    Player a(nullptr, poker::COMPUTER, 500, 1);
    Player b(nullptr, poker::COMPUTER, 500, 2);
    Player c(nullptr, poker::COMPUTER, 500, 3);
    Player stranger(nullptr, poker::COMPUTER, 500, 4);
    OpponentWeightsBySeat list;
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.find(&a), nullptr);

    // Two raises leave the weak band at 0.8 where one leaves 0.9, so the comparison also shows
    // that the second raise reached the entry made by the first.
    OpponentWeights raised;
    raised.apply(poker::RAISE);
    raised.apply(poker::RAISE);
    OpponentWeights folded;
    folded.apply(poker::FOLD);
    // The order c, a, b puts the later entries in front of or between existing ones, so the
    // weights of c must stay with c as the list grows around it.
    list[&c].apply(poker::FOLD);
    list[&a].apply(poker::RAISE);
    list[&b];  // made uniform, no action applied
    list[&a].apply(poker::RAISE);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list.at(&a).bands(), raised.bands());
    EXPECT_EQ(list.at(&b).bands(), OpponentWeights().bands());
    EXPECT_EQ(list.at(&c).bands(), folded.bands());
    // Both lookups must lead to the same stored object, not to equal copies.
    EXPECT_EQ(list.find(&c), &list.at(&c));
    EXPECT_EQ(list.count(&stranger), 0u);

    list.erase(&b);
    list.erase(&stranger);  // not in the list: nothing happens
    EXPECT_EQ(seatOrder(list), (std::vector<int>{1, 3}));
    EXPECT_EQ(list.count(&b), 0u);
    // Removing b from the middle must not disturb the weights of the entry after it.
    EXPECT_EQ(list.at(&c).bands(), folded.bands());

    list.clear();
    EXPECT_TRUE(list.empty());
    // A new hand starts every opponent uniform again.
    EXPECT_EQ(list[&a].bands(), OpponentWeights().bands());
}

// More opponents than a full table has (stand-ins in tests): the list grows beyond the
// seat's own storage, keeps its order and weights, and starts again in place after clear().
TEST(OpponentWeightsBySeat, MoreOpponentsThanATableHoldsKeepTheirOrderAndWeights) {
    std::array<std::optional<Player>, 12> seats;
    for (int id = 0; id < 12; ++id) seats[static_cast<size_t>(id)].emplace(nullptr, poker::COMPUTER, 500, id);
    OpponentWeightsBySeat list;
    OpponentWeights folded;
    folded.apply(poker::FOLD);
    // Each number from 0 to 11 appears once, in neither rising nor falling order, so entries go in
    // at the front, in the middle and at the end.
    const int firstActions[] = {11, 3, 7, 0, 9, 5, 1, 10, 6, 2, 8, 4};
    for (int id : firstActions) {
        // A check leaves the weights at 1.0, so odd seats stay uniform while even ones are folded.
        // Neighbours therefore differ, and weights that slipped by one place would be noticed.
        list[&*seats[static_cast<size_t>(id)]].apply(id % 2 == 0 ? poker::FOLD : poker::CHECK);
    }
    EXPECT_EQ(seatOrder(list), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    for (int id = 0; id < 12; ++id) {
        const OpponentWeights expected = id % 2 == 0 ? folded : OpponentWeights();
        EXPECT_EQ(list.at(&*seats[static_cast<size_t>(id)]).bands(), expected.bands()) << id;
    }
    // The four removals cover the middle, the front, the back and the middle again, and take the
    // list from twelve entries to eight.
    list.erase(&*seats[5]);
    list.erase(&*seats[0]);
    list.erase(&*seats[11]);
    list.erase(&*seats[8]);
    EXPECT_EQ(seatOrder(list), (std::vector<int>{1, 2, 3, 4, 6, 7, 9, 10}));
    // A player that was erased comes back in its seat's place, between 7 and 9, not at the end.
    list[&*seats[8]].apply(poker::RAISE);
    EXPECT_EQ(seatOrder(list), (std::vector<int>{1, 2, 3, 4, 6, 7, 8, 9, 10}));
    EXPECT_EQ(list.at(&*seats[2]).bands(), folded.bands());

    list.clear();
    EXPECT_TRUE(list.empty());
    for (int id : {4, 2, 6}) list[&*seats[static_cast<size_t>(id)]].apply(poker::CALL);
    list.erase(&*seats[4]);
    EXPECT_EQ(seatOrder(list), (std::vector<int>{2, 6}));
}

TEST(OpponentWeightsBySeat, AskingForAnOpponentWithoutWeightsIsLoggedAndGivesUniformWeights) {
    std::vector<std::string> logged;
    // The sink holds a reference to the local vector, so the previous one must be put back before
    // this test returns.
    const stage::LogSink previous = stage::setLogSink(
        [&logged](stage::LogPriority, const std::string&, const std::string& message) { logged.push_back(message); });
    Player absent(nullptr, poker::COMPUTER, 500, 6);
    // Being const, the list can only be read through at, which cannot add the absent player.
    const OpponentWeightsBySeat list;
    // A non-fatal check, so that a mismatch still lets the next line restore the sink; a fatal one
    // would return early and leave it installed.
    EXPECT_EQ(list.at(&absent).bands(), OpponentWeights().bands());
    stage::setLogSink(previous);
    EXPECT_EQ(logged.size(), 1u);
}

}  // namespace
