/*
 * Pins the stored text of a profile and of a hand of cards, in both directions: writers are
 * compared with literal strings, readers are fed good and broken text. Reading a profile answers
 * on two levels. The outer optional is empty when the text is no JSON object, while an unusable
 * member of a readable object leaves just that member's own optional empty. Reading cards has one
 * level, where unusable text comes back as an empty vector.
 */
#include "profile/StoredJson.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

using poker::PlayerInfo;
using poker::StoredProfile;

// Builds {"name":[[...]]} with the given number of arrays inside each other. The brackets balance
// at any depth, so a refusal comes from the depth and not from the syntax. The part before the
// first bracket is 8 characters long, which the card test below relies on when it cuts it off.
std::string nested(int depth) {
    return "{\"name\":" + std::string(depth, '[') + std::string(depth, ']') + "}";
}

TEST(StoredJson, ProfileTextIsTheCompactDocument) {
    const PlayerInfo human{0, 1, "You", 1000, false, 1, 0, 15};
    EXPECT_EQ(poker::writeProfileJson(human),
              "{\"ai\":false,\"avatar\":1,\"cash\":\"1000\",\"id\":0,\"level\":1,\"name\":\"You\","
              "\"score\":0,\"scoreNextLevel\":15}\n");

    // The largest 64-bit cash value keeps all its digits because cash is written as a string. A
    // score already past scoreNextLevel is written as it stands, not corrected.
    const PlayerInfo rich{13, 12, "Brian", 18'446'744'073'709'551'615ULL, true, 40, 12'345, 12'300};
    EXPECT_EQ(poker::writeProfileJson(rich),
              "{\"ai\":true,\"avatar\":12,\"cash\":\"18446744073709551615\",\"id\":13,\"level\":40,"
              "\"name\":\"Brian\",\"score\":12345,\"scoreNextLevel\":12300}\n");
}

TEST(StoredJson, ProfileRoundTrip) {
    // The rows cover UTF-8 bytes, quotes and a backslash in the name, cash beyond 32 bits, and an
    // empty name with zero cash.
    const PlayerInfo infos[] = {
        {0, 7, "Zo\xC3\xAB \"the\" \\ best", 5'000'000'000ULL, false, 3, 50, 90},
        {20, 16, "James", 4'294'967'296ULL, true, 1, 0, 15},
        {5, 2, "", 0, true, 2'000'000'000, 2'000'000'000, 2'100'000'000},
    };
    for (const auto& info : infos) {
        const auto stored = poker::readProfileJson(poker::writeProfileJson(info));
        ASSERT_TRUE(stored.has_value()) << info.name;
        // An optional equals a plain value only when it holds one, so these comparisons also fail
        // for a missing member. The empty name and the zero cash must come back as present.
        EXPECT_EQ(stored->id, info.id);
        EXPECT_EQ(stored->ai, info.ai);
        EXPECT_EQ(stored->name, info.name);
        EXPECT_EQ(stored->cash, info.cash);
        EXPECT_EQ(stored->avatar, info.avatar);
        EXPECT_EQ(stored->level, info.level);
        EXPECT_EQ(stored->score, info.score);
        EXPECT_EQ(stored->scoreNextLevel, info.scoreNextLevel);
    }
}

TEST(StoredJson, TextThatIsNoObjectIsUnreadable) {
    const std::string texts[] = {
        "", " ", "not json", "{", "{\"id\":", "[1,2]", "5", "\"text\"", "null", "true",
        nested(5000),  // deeper than the parser's stack limit: it throws, we must not
    };
    // The nested text is about 10,000 characters long, so the failure message is cut to 40.
    for (const auto& text : texts) {
        EXPECT_FALSE(poker::readProfileJson(text).has_value()) << text.substr(0, 40);
    }
}

TEST(StoredJson, MembersOfTheWrongKindOrRangeAreMissing) {
    // Three reasons for a missing member are mixed here: the wrong JSON type (cash as a bare
    // number, ai as 1), a value beyond int (1e20), and a value below the smallest allowed (level
    // -2, scoreNextLevel 0).
    const auto stored = poker::readProfileJson(
        "{\"id\":\"3\",\"ai\":1,\"name\":5,\"cash\":1000,\"avatar\":\"x\",\"level\":-2,"
        "\"score\":1e20,\"scoreNextLevel\":0}");
    ASSERT_TRUE(stored.has_value());
    EXPECT_FALSE(stored->id.has_value());
    EXPECT_FALSE(stored->ai.has_value());
    EXPECT_FALSE(stored->name.has_value());
    EXPECT_FALSE(stored->cash.has_value());
    EXPECT_FALSE(stored->avatar.has_value());
    EXPECT_FALSE(stored->level.has_value());
    EXPECT_FALSE(stored->score.has_value());
    EXPECT_FALSE(stored->scoreNextLevel.has_value());

    const auto empty = poker::readProfileJson("{}");
    ASSERT_TRUE(empty.has_value());
    EXPECT_FALSE(empty->name.has_value());
    EXPECT_FALSE(empty->level.has_value());
}

TEST(StoredJson, NumbersOutsideTheirTypeAreMissing) {
    // The limit is that of a 32-bit int: 2147483647 is kept, one more is not. A fraction is judged
    // by its value, so 4.0 counts as a whole number and 1.5 does not. Level 0 is missing too, as
    // levels start at 1.
    const struct {
        const char* text;
        bool levelPresent;
    } cases[] = {
        {"{\"level\":2147483647}", true},
        {"{\"level\":2147483648}", false},
        {"{\"level\":99999999999999999999999}", false},
        {"{\"level\":1.5}", false},
        {"{\"level\":4.0}", true},
        {"{\"level\":0}", false},
        {"{\"level\":null}", false},
        {"{\"level\":[1]}", false},
    };
    for (const auto& c : cases) {
        const auto stored = poker::readProfileJson(c.text);
        ASSERT_TRUE(stored.has_value()) << c.text;
        EXPECT_EQ(stored->level.has_value(), c.levelPresent) << c.text;
    }
}

TEST(StoredJson, CashIsDecimalDigitsWithinSixtyFourBits) {
    const struct {
        // Raw JSON text including its quotes, so the last row can offer a bare number, which is
        // refused although its digits are fine.
        const char* member;
        std::optional<std::uint64_t> cash;
    } cases[] = {
        {"\"0\"", 0},
        {"\"007\"", 7},
        {"\"4294967296\"", 4'294'967'296ULL},
        {"\"18446744073709551615\"", 18'446'744'073'709'551'615ULL},
        {"\"18446744073709551616\"", std::nullopt},
        {"\"-5\"", std::nullopt},
        {"\"+5\"", std::nullopt},
        {"\" 5\"", std::nullopt},
        {"\"5 \"", std::nullopt},
        {"\"12a\"", std::nullopt},
        {"\"\"", std::nullopt},
        {"5000", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto stored = poker::readProfileJson(std::string("{\"cash\":") + c.member + "}");
        ASSERT_TRUE(stored.has_value()) << c.member;
        EXPECT_EQ(stored->cash, c.cash) << c.member;
    }
}

TEST(StoredJson, CardsTextIsTheCompactArray) {
    EXPECT_EQ(poker::writeCardsJson({12, 25, 38, 51, 0}), "[12,25,38,51,0]\n");
    EXPECT_EQ(poker::writeCardsJson({}), "[]\n");
    EXPECT_EQ(poker::readCardsJson("[12,25,38,51,0]\n"), (std::vector<int>{12, 25, 38, 51, 0}));
    EXPECT_EQ(poker::readCardsJson(" [ 3 , 4 ] "), (std::vector<int>{3, 4}));
    EXPECT_EQ(poker::readCardsJson("[0,1,2,3,4,5,6]"), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
}

TEST(StoredJson, CardsTextThatIsNoHandReadsEmpty) {
    // Cards run from 0 to 51, may not repeat, and a hand holds seven at most, so eight different
    // valid cards also read as empty. One bad card empties the whole hand. The last text starts at
    // the brackets and keeps the closing brace of the object.
    const std::string texts[] = {
        "", "x", "{}", "{\"0\":1}", "5", "[52]", "[-1]", "[1.5]", "[\"1\"]", "[null]", "[true]",
        "[1e40]", "[2147483648]", "[1,1]", "[0,1,2,3,4,5,6,7]", "[[1]]", "[1,", nested(5000).substr(8),
    };
    for (const auto& text : texts) {
        EXPECT_TRUE(poker::readCardsJson(text).empty()) << text.substr(0, 40);
    }
}

}  // namespace
