/*
 * Checks the lifetime statistics: counts of hands, two chip records, the best hand with its value,
 * and the reset of them all. Each figure is changed through Settings and read back, while the
 * store is used directly to check the stored form or to plant values that are out of range. An
 * unreadable figure counts as zero or none, so the next update replaces it. The reset also touches
 * the human's profile, which is why the roster is used here as well.
 */
#include "profile/Settings.h"

#include "profile/PlayersBuilder.h"
#include "stage/services/Store.h"
#include "profile/GameStore.h"
#include "stage/headless/ScopedDataDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

class SettingsStatsTest : public ::testing::Test {
protected:
    stage::ScopedDataDir dataDir{poker::GameStore::kAppName};
    stage::Store& store = stage::Store::shared();
};

// Shared by the tests of a new installation and of the reset, so both have to end in the same
// state.
void expectFreshStats() {
    EXPECT_EQ(Settings::statsHandsPlayed(), 0);
    EXPECT_EQ(Settings::statsHandsWon(), 0);
    EXPECT_EQ(Settings::statsLargestPot(), 0u);
    EXPECT_EQ(Settings::statsHighestChipsLevel(), 0u);
    EXPECT_EQ(Settings::statsBestHandValue(), 0u);
    EXPECT_TRUE(Settings::statsBestHand().empty());
}

TEST_F(SettingsStatsTest, FreshInstallation) { expectFreshStats(); }

TEST_F(SettingsStatsTest, CountsGrowByOne) {
    for (int i = 0; i < 3; ++i) Settings::statsIncreaseHandPlayed();
    Settings::statsIncreaseHandsWon();
    EXPECT_EQ(Settings::statsHandsPlayed(), 3);
    EXPECT_EQ(Settings::statsHandsWon(), 1);
    // The fallback -1 would show a missing key or one of another kind.
    EXPECT_EQ(store.getInteger("stats_hands_played", -1), 3);
}

TEST_F(SettingsStatsTest, CountsOutsideTheirRangeReadZeroAndStopAtTheTop) {
    store.setInteger("stats_hands_played", -4);
    EXPECT_EQ(Settings::statsHandsPlayed(), 0);
    // 2^40 does not fit an int; it has to read as 0 and not as its low 32 bits or a clamped
    // maximum.
    store.setInteger("stats_hands_played", 1LL << 40);
    EXPECT_EQ(Settings::statsHandsPlayed(), 0);
    // Text is the wrong kind for a count, even when it spells a number.
    store.setText("stats_hands_won", "12");
    EXPECT_EQ(Settings::statsHandsWon(), 0);

    store.setInteger("stats_hands_won", std::numeric_limits<int>::max());
    // One more would overflow the int, so the count stays at its maximum.
    Settings::statsIncreaseHandsWon();
    EXPECT_EQ(Settings::statsHandsWon(), std::numeric_limits<int>::max());
}

// Each chip record: a larger amount replaces it, an equal or smaller one leaves it; the
// amounts beyond 32 bits survive the store as decimal text.
TEST_F(SettingsStatsTest, ChipRecordsOnlyRise) {
    // Pairs each store key with its reader and updater, so both records go through the same steps.
    struct Record {
        const char* key;
        std::uint64_t (*get)();
        void (*update)(std::uint64_t);
    };
    const Record records[] = {
        {"stats_largest_pot_str", Settings::statsLargestPot, Settings::statsUpdateLargestPotWon},
        {"stats_highest_chips_str", Settings::statsHighestChipsLevel, Settings::statsUpdateHighestChipsLevel},
    };
    constexpr std::uint64_t max = std::numeric_limits<std::uint64_t>::max();
    for (const auto& r : records) {
        // The amounts run against one record in order. 4,294,967,295 after 4,294,967,296 must
        // change nothing; compared by their low 32 bits alone it would look larger than 0 and win.
        const struct {
            std::uint64_t amount;
            std::uint64_t after;
        } steps[] = {
            {0, 0}, {1'500, 1'500}, {1'500, 1'500}, {900, 1'500}, {4'294'967'296ULL, 4'294'967'296ULL},
            {4'294'967'295ULL, 4'294'967'296ULL}, {max, max}, {max - 1, max},
        };
        for (const auto& step : steps) {
            r.update(step.amount);
            EXPECT_EQ(r.get(), step.after) << r.key << " after " << step.amount;
        }
        EXPECT_EQ(store.getText(r.key), "18446744073709551615") << r.key;
    }
}

// Chips, both chip records and the big blind beyond 32 bits, read back after the store
// has been closed and opened again on its file.
TEST_F(SettingsStatsTest, SixtyFourBitAmountsSurviveReopeningTheStore) {
    // In rising order, because the records are not cleared between rounds and a smaller amount
    // would be ignored. 2^53 + 1 is the first whole number a double cannot hold, so it shows any
    // detour through floating point.
    const std::uint64_t amounts[] = {4'294'967'296ULL, 4'294'967'297ULL, 5'000'000'000ULL, 1ULL << 53,
                                     (1ULL << 53) + 1, 1ULL << 63, std::numeric_limits<std::uint64_t>::max()};
    poker::PlayersBuilder* players = poker::PlayersBuilder::getInstance();
    for (const auto amount : amounts) {
        players->save(poker::PlayerInfo{0, 1, "Me", amount, false, 1, 0, 15});
        Settings::statsUpdateLargestPotWon(amount);
        Settings::statsUpdateHighestChipsLevel(amount);
        Settings::setMinimumBid(amount);
        // Opening the file again makes the reads below come from what was written and not from
        // values kept in memory.
        ASSERT_TRUE(store.open(dataDir.storePath()));
        EXPECT_EQ(players->load(0).cash, amount);
        EXPECT_EQ(Settings::statsLargestPot(), amount);
        EXPECT_EQ(Settings::statsHighestChipsLevel(), amount);
        EXPECT_EQ(Settings::getMinimumBid(), amount);
    }
}

TEST_F(SettingsStatsTest, UnreadableChipRecordReadsZero) {
    // Only plain digits count, so a sign, an exponent or a leading space is refused; the last text
    // is 2^64, one more than fits.
    for (const char* text : {"abc", "-5", "1e5", " 7", "18446744073709551616"}) {
        store.setText("stats_largest_pot_str", text);
        EXPECT_EQ(Settings::statsLargestPot(), 0u) << text;
        // The unreadable record counts as 0, so even 10 is an improvement and repairs the entry.
        Settings::statsUpdateLargestPotWon(10);
        EXPECT_EQ(Settings::statsLargestPot(), 10u) << text;
    }
}

TEST_F(SettingsStatsTest, BestHandIsReplacedByAnEqualOrBetterValue) {
    // Cards are numbers from 0 to 51. The values passed with them are given separately, and
    // Settings compares those rather than the cards.
    const std::vector<int> flush{51, 50, 48, 44, 39};
    const std::vector<int> pair{51, 12, 35, 44, 26};
    const std::vector<int> otherFlush{38, 37, 35, 31, 26};
    const std::vector<int> quads{51, 12, 25, 38, 28};

    Settings::statsUpdateBestHand(0x05000000u, flush);
    EXPECT_EQ(Settings::statsBestHandValue(), 0x05000000u);
    EXPECT_EQ(Settings::statsBestHand(), flush);
    EXPECT_EQ(store.getText("stats_hand_json"), "[51,50,48,44,39]\n");
    // The value is kept as a double, not an integer: getBool reads stored integers only.
    EXPECT_EQ(store.getDouble("stats_hand_val", 0.0), static_cast<double>(0x05000000u));
    // The two calls differ only in their fallback and each gets its own back, so no integer is
    // stored there.
    EXPECT_TRUE(store.getBool("stats_hand_val", true));
    EXPECT_FALSE(store.getBool("stats_hand_val", false));

    Settings::statsUpdateBestHand(0x01000000u, pair);
    // A lower value must leave the cards and the value alone together, or the two would describe
    // different hands.
    EXPECT_EQ(Settings::statsBestHand(), flush);
    EXPECT_EQ(Settings::statsBestHandValue(), 0x05000000u);

    // An equal value does replace the hand, unlike the chip records, where an equal amount changes
    // nothing.
    Settings::statsUpdateBestHand(0x05000000u, otherFlush);
    EXPECT_EQ(Settings::statsBestHand(), otherFlush);

    // The top of the 32-bit range, which a double holds exactly.
    Settings::statsUpdateBestHand(0xFFFFFFFFu, quads);
    EXPECT_EQ(Settings::statsBestHandValue(), 0xFFFFFFFFu);
    EXPECT_EQ(Settings::statsBestHand(), quads);
}

TEST_F(SettingsStatsTest, StoredBestHandThatIsNoHandReadsEmpty) {
    // One bad entry spoils the whole hand: 52 and -1 are no cards, 1.5 is no whole number, and 3
    // appears twice. Eight cards are too many even though each is valid.
    const char* texts[] = {"", "not json", "{\"cards\":[1,2]}", "[52,1]", "[-1]", "[\"3\"]", "[1.5,2]", "[3,3]",
                           "[0,1,2,3,4,5,6,7]", "7", "[[1,2]]"};
    for (const char* text : texts) {
        store.setText("stats_hand_json", text);
        EXPECT_TRUE(Settings::statsBestHand().empty()) << text;
    }
    // A value of another kind under the key also reads as no hand.
    store.setInteger("stats_hand_json", 5);
    EXPECT_TRUE(Settings::statsBestHand().empty());
}

TEST_F(SettingsStatsTest, StoredBestValueOutsideThirtyTwoBitsCountsAsNone) {
    // NaN makes every ordering comparison false, so a check written to reject what is too small or
    // too large would let it through.
    for (const double stored : {-1.0, 4294967296.0, 1e300, std::numeric_limits<double>::quiet_NaN(),
                                std::numeric_limits<double>::infinity()}) {
        store.setDouble("stats_hand_val", stored);
        EXPECT_EQ(Settings::statsBestHandValue(), 0u) << stored;
        // If a refused value still took part in the comparison, infinity or 1e300 would block
        // every later hand.
        Settings::statsUpdateBestHand(0x01000000u, {1, 2});
        EXPECT_EQ(Settings::statsBestHandValue(), 0x01000000u) << stored;
    }
}

TEST_F(SettingsStatsTest, ResetStartsOver) {
    poker::PlayersBuilder* players = poker::PlayersBuilder::getInstance();
    players->save(poker::PlayerInfo{0, 1, "Me", 7'000'000'000ULL, false, 9, 700, 675});
    Settings::statsIncreaseHandPlayed();
    Settings::statsIncreaseHandsWon();
    Settings::statsUpdateLargestPotWon(6'000'000'000ULL);
    Settings::statsUpdateHighestChipsLevel(7'000'000'000ULL);
    Settings::statsUpdateBestHand(0x08000000u, {51, 50, 49, 48, 47});

    Settings::resetStats();

    expectFreshStats();
    // Chips, level and score start over, but the name "Me" stays.
    EXPECT_EQ(players->load(0), (poker::PlayerInfo{0, 1, "Me", 1000, false, 1, 0, 15}));
    // The fallback "x" would show a missing key, so the reset leaves the key in place with empty
    // text.
    EXPECT_EQ(store.getText("stats_largest_pot_str", "x"), "");
    EXPECT_EQ(store.getText("stats_hand_json", "x"), "");
    // A hand after the reset is recorded again from nothing.
    Settings::statsUpdateBestHand(0x01000000u, {1, 14});
    // Passes only if the old best value was cleared too, since 0x01000000 is below the 0x08000000
    // from before the reset.
    EXPECT_EQ(Settings::statsBestHand(), (std::vector<int>{1, 14}));
}

TEST_F(SettingsStatsTest, ResetOnAFreshInstallationStoresANewPlayer) {
    Settings::resetStats();
    expectFreshStats();
    // Loading alone writes no profile, so this text comes from the reset itself.
    EXPECT_EQ(store.getText("player0"),
              "{\"ai\":false,\"avatar\":1,\"cash\":\"1000\",\"id\":0,\"level\":1,\"name\":\"You\","
              "\"score\":0,\"scoreNextLevel\":15}\n");
}

}  // namespace
