/*
 * Writes hand records as JSON text, reads them back and compares the two. Records come from
 * scripted hands played through a real HandRecordBuilder, with names, styles and avatars set
 * afterwards where a test needs them. Damaged input is made by editing one good document, so that
 * each case differs from readable text in a single known way.
 */
#include "table/HandRecordJson.h"

#include <gtest/gtest.h>

#include "HandCases.h"
#include "table/HandRecordBuilder.h"

namespace {

using namespace historytest;

// Keeps the last record handed over. The result is read while the builder still lives, so the
// script must end its hand; a record handed over only on destruction would come too late.
HandRecord recorded(const HandScript& script) {
    std::optional<HandRecord> out;
    HandRecordBuilder recorder([&](const HandRecord& r) { out = r; });
    script.play(recorder);
    return *out;
}

TEST(HandRecordJsonTest, EveryCaseRoundTrips) {
    for (const NamedHand& c : namedHands()) {
        SCOPED_TRACE(c.name);
        HandRecord original = recorded(c.make());
        original.seats[0].style = "tight";
        // Two bytes of UTF-8 and a pair of quotes test both plain copying and escaping. The r
        // after \xa9 is not a hex digit, so the escape ends where it should.
        original.seats[0].name = "H\xc3\xa9ro \"quoted\"";
        original.seats[1].avatar = 7;
        const std::string text = writeHandRecordJson(original);
        const std::optional<HandRecord> back = readHandRecordJson(text);
        ASSERT_TRUE(back.has_value()) << text;
        // Writing the copy again compares everything the writer puts out. A member the writer left
        // out would be absent from both texts, which is why some members are also checked one by
        // one below.
        EXPECT_EQ(writeHandRecordJson(*back), text);
        EXPECT_EQ(back->seats[0].name, original.seats[0].name);
        EXPECT_EQ(back->seats[0].style, "tight");
        EXPECT_EQ(back->seats[1].avatar, 7);
        EXPECT_EQ(back->seats[0].avatar, 0) << "a seat without a picture reads back without one";
        EXPECT_EQ(back->actions.size(), original.actions.size());
        EXPECT_EQ(back->pots.size(), original.pots.size());
        EXPECT_EQ(back->finished, original.finished);
        EXPECT_EQ(back->humanNet, original.humanNet);
        EXPECT_EQ(back->chipFlowProblem(), "");
    }
}

TEST(HandRecordJsonTest, HugeStacksKeepEveryChip) {
    HandRecord r = recorded(foldWinUncalled());
    // Above the signed 64-bit limit of about 9.22e18 and below the unsigned one of about 18.4e18,
    // so reading chips through a signed number would not give this value back.
    const unsigned long long big = 18'000'000'000'000'000'000ull;
    r.seats[1].startStack = r.seats[1].endStack = big;
    const std::optional<HandRecord> back = readHandRecordJson(writeHandRecordJson(r));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->seats[1].startStack, big);
}

TEST(HandRecordJsonTest, DamagedDocumentsReadAsNone) {
    const std::string good = writeHandRecordJson(recorded(foldWinUncalled()));
    ASSERT_TRUE(readHandRecordJson(good).has_value());
    // Changes only the first place where the text occurs. If the writer's format changes and the
    // text is not found, the test fails here instead of quietly trying an undamaged document.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string s = good;
        const std::size_t at = s.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) s.replace(at, from.size(), to);
        return s;
    };
    struct Case {
        std::string name;
        std::string text;
    };
    // Several values sit just past their range: card 52 follows the last card, 51, and street 4
    // follows the river, which is 3. The long run of brackets makes a reader that recurses without
    // a depth limit exhaust its stack.
    const std::vector<Case> cases = {
        {"empty", ""},
        {"not JSON", "hands"},
        {"cut short", good.substr(0, good.size() / 2)},
        {"an array", "[1,2,3]"},
        {"a member missing", replaced("\"finished\":true,", "")},
        {"a card past the deck", replaced("\"board\":[", "\"board\":[52,")},
        {"a seat past the table", replaced("\"seat\":2", "\"seat\":9")},
        {"a negative stack", replaced("\"chips\":[10000", "\"chips\":[-10000")},
        {"a move too short", replaced("\"actions\":[[", "\"actions\":[[1],[")},
        {"a text for a number", replaced("\"blinds\":[50", "\"blinds\":[\"50\"")},
        {"a street past the river", replaced("\"returns\":[[2,3", "\"returns\":[[2,4")},
        {"nested too deep", std::string(100000, '[')},
    };
    for (const Case& c : cases) EXPECT_FALSE(readHandRecordJson(c.text).has_value()) << c.name;
}

}  // namespace
