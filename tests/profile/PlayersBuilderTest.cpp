/*
 * Exercises the roster that loads, saves and seats the human and the twenty opponents. Most tests
 * put a profile in the store, through save() or as raw text, then load it or draw an opponent and
 * compare the result with the documented defaults, limits and log lines. Seating is state that
 * outlives a test, because the roster is one object for the process: an opponent stays taken, and
 * its avatar with it, until setPlayerUnused. The fixture therefore keeps a list of whoever is
 * seated and hands them back at the end. Draws come from the lrand48 sequence, so a fixed seed
 * makes them repeatable.
 */
#include "profile/PlayersBuilder.h"

#include "LogCapture.h"

#include "profile/Settings.h"
#include "stage/base/Log.h"
#include "stage/services/Store.h"
#include "profile/GameStore.h"
#include "stage/headless/ScopedDataDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using poker::PlayerInfo;
using poker::PlayersBuilder;

// Avatar numbers by group: opponents 11 to 20 draw from MALE and 1 to 10 from FEMALE. Number 17 is
// in neither list. The order matters too, since the draw-order test turns a random number into an
// index into these lists.
const std::vector<int> MALE{1, 3, 7, 9, 10, 11, 12, 14, 15, 16};
const std::vector<int> FEMALE{2, 4, 5, 6, 8, 13, 18};

bool inGroup(const std::vector<int>& group, int avatar) {
    return std::find(group.begin(), group.end(), avatar) != group.end();
}

// A fresh installation, and every profile the test seats handed back afterwards (the
// roster is a process-wide singleton).
class PlayersBuilderTest : public ::testing::Test {
protected:
    // A fixed seed makes a failing sequence of draws come out the same on the next run.
    void SetUp() override { srand48(20240601); }
    // Runs even when an ASSERT ended the test early, and before the fixture's data directory is
    // destroyed.
    void TearDown() override {
        for (const auto& info : seated) builder->setPlayerUnused(info);
    }

    // Draws an opponent and notes it for TearDown; a failed draw notes nothing. A reference of 0
    // stands for no human to compare with, so the opponent keeps its stored chips.
    bool seatAI(PlayerInfo& out, std::uint64_t reference = 0) {
        if (!builder->buildRandomAI(out, reference)) return false;
        seated.push_back(out);
        return true;
    }
    // Hands the profile back and drops it from `seated`, so that TearDown does not hand it back a
    // second time. The match is by id, because a caller's copy may differ in other members.
    void unseat(const PlayerInfo& info) {
        builder->setPlayerUnused(info);
        const auto it = std::find_if(seated.begin(), seated.end(), [&](const PlayerInfo& p) { return p.id == info.id; });
        if (it != seated.end()) seated.erase(it);
    }

    // Members are built in the order they are declared, so the data directory is in place before
    // the store and the roster are fetched.
    stage::ScopedDataDir dataDir{poker::GameStore::kAppName};
    stage::Store& store = stage::Store::shared();
    PlayersBuilder* builder = PlayersBuilder::getInstance();
    std::vector<PlayerInfo> seated;
};

TEST_F(PlayersBuilderTest, FreshHumanProfile) {
    EXPECT_EQ(builder->load(0), (PlayerInfo{0, 1, "You", 1000, false, 1, 0, 15}));
    EXPECT_EQ(builder->loadHumanPlayerInfo(), builder->load(0));

    // With no profile stored, the name and avatar come straight from the settings, so a change
    // shows on the next load.
    ASSERT_TRUE(Settings::setNickName("Ace High"));
    Settings::setAvatar(9);
    EXPECT_EQ(builder->load(0), (PlayerInfo{0, 9, "Ace High", 1000, false, 1, 0, 15}));

    PlayerInfo out;
    EXPECT_TRUE(builder->buildHumanPlayer(out));
    // buildHumanPlayer bypasses seatAI, so the profile is added by hand for TearDown.
    seated.push_back(out);
    EXPECT_EQ(out, builder->load(0));
}

TEST_F(PlayersBuilderTest, FreshOpponentsTakeTheirNamesAndAGroupAvatar) {
    const char* names[] = {"Mary",  "Linda", "Susan", "Lisa",  "Nancy", "Karen",  "Betty",
                           "Helen", "Sandra", "Sarah", "John",  "Mark",  "Brian",  "Kevin",
                           "Jason", "Jeff",  "Daniel", "Paul",  "Joseph", "James"};
    for (int id = 1; id <= 20; ++id) {
        const PlayerInfo info = builder->load(id);
        EXPECT_EQ(info.id, id);
        EXPECT_EQ(info.name, names[id - 1]);
        EXPECT_TRUE(info.ai);
        EXPECT_EQ(info.cash, 1000u);
        EXPECT_EQ(info.level, 1);
        EXPECT_EQ(info.score, 0);
        EXPECT_EQ(info.scoreNextLevel, 15);
        EXPECT_TRUE(inGroup(id > 10 ? MALE : FEMALE, info.avatar)) << id << " got " << info.avatar;
        // The human's avatar on a fresh installation is 1, a MALE number, so here this check bites
        // for ids 11 to 20.
        EXPECT_NE(info.avatar, Settings::getAvatar()) << id;
    }
    EXPECT_EQ(builder->load(3).name, "Susan");
    EXPECT_EQ(builder->load(13).name, "Brian");
}

// A load fills in defaults and, for an opponent, a random avatar, but they reach the store only
// through save().
TEST_F(PlayersBuilderTest, LoadingWritesNothing) {
    builder->load(0);
    builder->load(3);
    EXPECT_FALSE(store.contains("player0"));
    EXPECT_FALSE(store.contains("player3"));
}

TEST_F(PlayersBuilderTest, SavedProfileIsTheCompactDocumentByteForByte) {
    // Chips are written as a string, the keys are in alphabetical order, and the empty style
    // leaves no "style" member. A change to any of these alters the bytes of profiles already
    // stored.
    builder->save(PlayerInfo{7, 5, "Betty", 5'000'000'000ULL, true, 4, 160, 150});
    EXPECT_EQ(store.getText("player7"),
              "{\"ai\":true,\"avatar\":5,\"cash\":\"5000000000\",\"id\":7,\"level\":4,\"name\":\"Betty\","
              "\"score\":160,\"scoreNextLevel\":150}\n");

    builder->save(builder->load(0));
    EXPECT_EQ(store.getText("player0"),
              "{\"ai\":false,\"avatar\":1,\"cash\":\"1000\",\"id\":0,\"level\":1,\"name\":\"You\","
              "\"score\":0,\"scoreNextLevel\":15}\n");
}

TEST_F(PlayersBuilderTest, ProfilesRoundTripWithChipsBeyondThirtyTwoBits) {
    // Each row is chosen so that load has nothing to replace: the human has the settings' avatar
    // 1, the opponents have free avatars, and they name a style because an empty one would come
    // back as the default. The chips include 2^64 - 1, which a double cannot hold exactly.
    const PlayerInfo profiles[] = {
        {0, 1, "Me", 4'294'967'296ULL, false, 12, 1'000, 1'170},
        {2, 4, "Linda", std::numeric_limits<std::uint64_t>::max(), true, 3, 50, 90, "Rock"},
        {20, 16, "James", 0, true, 1, 0, 15, "Loose-aggressive"},
    };
    for (const auto& info : profiles) {
        builder->save(info);
        EXPECT_EQ(builder->load(info.id), info) << info.id;
    }
}

TEST_F(PlayersBuilderTest, StoredHumanAvatarFollowsTheSettings) {
    // The stored avatar 3 gives way to the settings' 6, while the stored name, chips and level
    // stay.
    builder->save(PlayerInfo{0, 3, "Me", 2'000, false, 2, 20, 45});
    Settings::setAvatar(6);
    EXPECT_EQ(builder->load(0), (PlayerInfo{0, 6, "Me", 2'000, false, 2, 20, 45}));
}

TEST_F(PlayersBuilderTest, StoredOpponentKeepsItsAvatarOnlyWhileItIsFree) {
    builder->save(PlayerInfo{4, 8, "Lisa", 1'000, true, 1, 0, 15});
    EXPECT_EQ(builder->load(4).avatar, 8);

    Settings::setAvatar(8);  // the human's avatar now
    const int replaced = builder->load(4).avatar;
    EXPECT_TRUE(inGroup(FEMALE, replaced) && replaced != 8) << replaced;

    // Moving the human back to avatar 1 frees 8 again for Lisa and Nancy.
    Settings::setAvatar(1);
    builder->save(PlayerInfo{5, 8, "Nancy", 1'000, true, 1, 0, 15});
    // Seat opponents until somebody holds avatar 8. Lisa and Nancy keep their stored 8
    // whenever it is free, so the one of them not holding it has not been seated yet.
    PlayerInfo holder;
    // Ends at the latest when all twenty are seated and seatAI fails; the assertion below then
    // catches the case where nobody took avatar 8.
    while (seatAI(holder) && holder.avatar != 8) {
    }
    ASSERT_EQ(holder.avatar, 8);
    const int other = holder.id == 4 ? 5 : 4;
    const int avatar = builder->load(other).avatar;
    EXPECT_NE(avatar, 8);
    EXPECT_TRUE(inGroup(FEMALE, avatar)) << avatar;
}

TEST_F(PlayersBuilderTest, StoredAvatarOutsideThePicturesIsReplaced) {
    // 0 and 19 are the nearest numbers outside 1 to 18. The replacement must come from the
    // opponent's own group, so one id from each half of the roster is tried.
    for (const int avatar : {0, -5, 19, 1'000'000}) {
        builder->save(PlayerInfo{14, avatar, "Kevin", 1'000, true, 1, 0, 15});
        EXPECT_TRUE(inGroup(MALE, builder->load(14).avatar)) << avatar;
        builder->save(PlayerInfo{6, avatar, "Karen", 1'000, true, 1, 0, 15});
        EXPECT_TRUE(inGroup(FEMALE, builder->load(6).avatar)) << avatar;
    }
}

// Stored texts that are not a profile document, or one of the wrong shape: the valid
// members are kept and the rest take new-profile values, chips 0 when unreadable.
TEST_F(PlayersBuilderTest, BadStoredTextLoadsSafely) {
    // The rows separate two outcomes. Text that is not a JSON object counts as a new profile with
    // 1,000 chips, while an object, even an empty one, is read member by member, and missing or
    // bad chips become 0. Chips must be a string: the number 2500 gives 0. A level of
    // 3,000,000,000 does not fit an int and becomes 1, while 7.0 is taken as 7. The id and the
    // human or AI role follow the key, whatever the text says.
    const struct {
        int id;
        std::string text;
        PlayerInfo expected;  // avatar checked separately for opponents
    } cases[] = {
        {5, "", {5, 0, "Nancy", 1000, true, 1, 0, 15}},
        {5, "not json", {5, 0, "Nancy", 1000, true, 1, 0, 15}},
        {5, "{\"name\":\"Nancy\"", {5, 0, "Nancy", 1000, true, 1, 0, 15}},
        {5, "[1,2,3]", {5, 0, "Nancy", 1000, true, 1, 0, 15}},
        {5, "42", {5, 0, "Nancy", 1000, true, 1, 0, 15}},
        {5, "{\"a\":" + std::string(20'000, '[') + std::string(20'000, ']') + "}",
         {5, 0, "Nancy", 1000, true, 1, 0, 15}},
        {5, "{}", {5, 0, "Nancy", 0, true, 1, 0, 15}},
        {5,
         "{\"id\":9,\"ai\":false,\"name\":\"Zed\",\"cash\":\"12x\",\"level\":-3,\"score\":\"7\","
         "\"scoreNextLevel\":30}",
         {5, 0, "Zed", 0, true, 1, 0, 30}},
        {5, "{\"name\":7,\"cash\":\"99999999999999999999\",\"level\":1e300,\"score\":-1}",
         {5, 0, "Nancy", 0, true, 1, 0, 15}},
        {5, "{\"cash\":2500,\"level\":3000000000,\"score\":12,\"scoreNextLevel\":0}",
         {5, 0, "Nancy", 0, true, 1, 12, 15}},
        {5, "{\"cash\":\"18446744073709551615\",\"level\":7.0}",
         {5, 0, "Nancy", std::numeric_limits<std::uint64_t>::max(), true, 7, 0, 15}},
        {0, "{\"ai\":true,\"name\":\"Me\",\"cash\":\"5\",\"avatar\":12}", {0, 1, "Me", 5, false, 1, 0, 15}},
        {0, "{\"name\":null,\"cash\":\"-5\"}", {0, 1, "You", 0, false, 1, 0, 15}},
        {0, "garbage", {0, 1, "You", 1000, false, 1, 0, 15}},
    };
    for (const auto& c : cases) {
        store.setText("player" + std::to_string(c.id), c.text);
        PlayerInfo loaded = builder->load(c.id);
        PlayerInfo expected = c.expected;
        // An opponent's replacement avatar is random, so it is checked against its group and then
        // zeroed to match the table. The human's is known, the settings' 1 even where the text
        // says 12, and is compared directly.
        if (c.id > 0) {
            EXPECT_TRUE(inGroup(c.id > 10 ? MALE : FEMALE, loaded.avatar)) << c.text.substr(0, 60);
            loaded.avatar = 0;
            // None of these texts names a style: the opponent plays its own.
            expected.style = PlayersBuilder::defaultStyle(c.id);
        }
        EXPECT_EQ(loaded, expected) << c.text.substr(0, 60);
    }
}

TEST_F(PlayersBuilderTest, StoredNamesBeyondTheRulesAreCutOrReplacedWithOneLineEach) {
    Settings::setNickName("Ace");
    // Ten mebibytes, to show that neither the loaded name nor the log line grows with the stored
    // text.
    const std::string huge(10 * 1024 * 1024, 'z');
    // Names are cut to ten characters: "Susanna Maria" keeps seven letters, the space and "Ma". A
    // name that is not valid UTF-8 is replaced whole, by the nickname for the human and by the
    // roster name for an opponent.
    const struct {
        int id;
        std::string name;      // as stored in the profile
        std::string expected;  // as loaded
        const char* said;      // in the one line naming the key
    } cases[] = {
        {0, "Megan" + huge, "Meganzzzzz", "cut to \"Meganzzzzz\""},
        {0, "Bad\xC3(", "Ace", "not valid UTF-8"},
        {3, "Susanna Maria", "Susanna Ma", "cut to \"Susanna Ma\""},
        {3, "\xFF\xFE", "Susan", "not valid UTF-8"},
        {13, "Brian", "Brian", nullptr},
    };
    for (const auto& c : cases) {
        const std::string key = "player" + std::to_string(c.id);
        // Written raw: the game's JSON writer would escape the bytes that are not UTF-8.
        store.setText(key, "{\"cash\":\"4321\",\"name\":\"" + c.name + "\"}");
        // Created anew for each row, so the count covers just the three loads below, which
        // together may log one line.
        enginetest::LogCapture log;
        for (int i = 0; i < 3; ++i) {
            const PlayerInfo loaded = builder->load(c.id);
            EXPECT_EQ(loaded.name, c.expected) << key << " " << c.expected;
            EXPECT_EQ(loaded.cash, 4321u) << key << " " << c.expected;
        }
        const std::vector<std::string> lines = log.lines();
        if (!c.said) {
            // The streamed message is evaluated only when the check fails, and then there is a
            // first line to show.
            EXPECT_TRUE(lines.empty()) << lines.front();
            continue;
        }
        ASSERT_EQ(lines.size(), 1u) << c.expected;
        // rfind with position 0 can match only at the start, so this is a prefix test.
        EXPECT_EQ(lines[0].rfind("stored " + key + ": name ", 0), 0u) << lines[0];
        EXPECT_NE(lines[0].find(c.said), std::string::npos) << lines[0];
        EXPECT_LT(lines[0].size(), 200u);
    }
}

TEST_F(PlayersBuilderTest, UnreadableProfilesAndMembersAreNamedOncePerValue) {
    // The first two rows use the same key with different texts and each must log its line: what
    // silences a repeat is the same stored value, not the same key. Several bad members of one
    // profile share a single line.
    const struct {
        int id;
        std::string text;
        std::string line;
    } cases[] = {
        {5, "not json", "stored player5: not a readable JSON object: a new profile"},
        {5, "[1,2,3]", "stored player5: not a readable JSON object: a new profile"},
        {5, "{\"cash\":\"12x\",\"level\":-3,\"score\":\"7\"}",
         "stored player5: unusable cash, level, score: using the default"},
        {0, "{\"name\":7,\"avatar\":\"one\"}", "stored player0: unusable name, avatar: using the default"},
    };
    for (const auto& c : cases) {
        store.setText("player" + std::to_string(c.id), c.text);
        enginetest::LogCapture log;
        for (int i = 0; i < 3; ++i) builder->load(c.id);
        const std::vector<std::string> lines = log.lines();
        ASSERT_EQ(lines.size(), 1u) << c.text;
        EXPECT_EQ(lines[0], c.line);
    }
    // A profile the game wrote says nothing.
    builder->save(builder->load(7));
    enginetest::LogCapture log;
    builder->load(7);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(PlayersBuilderTest, NumberOutsideTheRosterLogsAndLoadsSafely) {
    std::vector<std::string> lines;
    auto previous = stage::setLogSink(
        [&](stage::LogPriority, const std::string&, const std::string& line) { lines.push_back(line); });
    const PlayerInfo beyond = builder->load(21);
    const PlayerInfo negative = builder->load(-1);
    // The sink refers to the local `lines`, so the previous one goes back before any assertion can
    // leave the function.
    stage::setLogSink(std::move(previous));

    ASSERT_EQ(lines.size(), 2u);
    // The prefix stops before the line number, so the test survives edits that move the logging
    // statement.
    for (const auto& line : lines) EXPECT_EQ(line.rfind("Classes/profile/PlayersBuilder function:load line:", 0), 0u) << line;
    EXPECT_EQ(beyond.id, 21);
    EXPECT_TRUE(beyond.ai);
    // There is no roster name for 21, yet it still counts as an opponent above 10 and gets a MALE
    // avatar. A negative number is not treated as an opponent.
    EXPECT_EQ(beyond.name, "");
    EXPECT_TRUE(inGroup(MALE, beyond.avatar));
    EXPECT_EQ(negative.id, -1);
    EXPECT_FALSE(negative.ai);
}

TEST_F(PlayersBuilderTest, AllTwentySeatedThenNoMore) {
    std::set<int> ids;
    PlayerInfo out;
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(seatAI(out)) << i;
        EXPECT_GE(out.id, 1);
        EXPECT_LE(out.id, 20);
        ids.insert(out.id);
    }
    // Twenty different ids from twenty draws: nobody is seated twice.
    EXPECT_EQ(ids.size(), 20u);

    // Values that no profile has, to show that a failed draw leaves the caller's object untouched.
    const PlayerInfo sentinel{99, 77, "untouched", 123, false, 5, 6, 7};
    out = sentinel;
    EXPECT_FALSE(builder->buildRandomAI(out, 1'000'000));
    EXPECT_EQ(out, sentinel);

    // One handed back is the only one left to draw.
    const PlayerInfo leaving = seated[7];
    unseat(leaving);
    ASSERT_TRUE(seatAI(out));
    EXPECT_EQ(out.id, leaving.id);
}

// `redrawn` tells whether the opponent's chips are replaced. That happens when the reference is at
// least 50 times the stored chips and those are not 0: 50,000 against 1,000 is redrawn, 49,999 is
// not.
struct StackCase {
    std::uint64_t reference;
    std::uint64_t storedCash;
    bool redrawn;
};

TEST_F(PlayersBuilderTest, StackSizingStaysWithinThirtyPercentOfTheReference) {
    constexpr std::uint64_t max = std::numeric_limits<std::uint64_t>::max();
    const StackCase cases[] = {
        {100'000, 1'000, true},
        {40'000, 1'000, false},        // ratio 40
        {50'000, 1'000, true},         // ratio exactly 50
        {49'999, 1'000, false},
        {100'000, 0, false},           // no chips: nothing to compare
        {0, 1'000, false},             // no human
        {5'000'000'000ULL, 1'000, true},
        {1ULL << 40, 7, true},
        {(1ULL << 63) + 12'345, 1'000, true},
        {max - 1, 1'000, true},        // high end would overflow 64 bits
        {max, 1, true},
    };
    for (const auto& c : cases) {
        // All twenty get the same chips, since the draw may pick any of them.
        for (int id = 1; id <= 20; ++id) {
            builder->save(PlayerInfo{id, id > 10 ? 3 : 2, "x", c.storedCash, true, 1, 0, 15});
        }
        // For a reference of 100,000 the spread is 30,000, giving a range of 70,000 to 130,000.
        const auto spread = static_cast<std::uint64_t>(0.3 * static_cast<double>(c.reference));
        const std::uint64_t low = c.reference - spread;
        // Compares against the room left below the maximum instead of adding first, because the
        // sum would wrap. For max - 1 the room is 1, so the high end is max.
        const std::uint64_t high = spread > max - c.reference ? max : c.reference + spread;
        std::uint64_t lowest = max;
        std::uint64_t highest = 0;
        for (int draw = 0; draw < 3'000; ++draw) {
            PlayerInfo out;
            ASSERT_TRUE(seatAI(out, c.reference));
            // Handed back at once; otherwise the twenty-first draw would find nobody left.
            unseat(out);
            if (!c.redrawn) {
                ASSERT_EQ(out.cash, c.storedCash) << c.reference;
                continue;
            }
            ASSERT_GE(out.cash, low) << c.reference;
            ASSERT_LE(out.cash, high) << c.reference;
            lowest = std::min(lowest, out.cash);
            highest = std::max(highest, out.cash);
        }
        if (c.redrawn) {
            // The draws spread over the range, not just one point of it.
            const std::uint64_t tenth = (high - low) / 10;
            // For 100,000 a tenth is 6,000, so some draw must fall below 76,000 and some above
            // 124,000.
            EXPECT_LT(lowest - low, tenth) << c.reference;
            EXPECT_LT(high - highest, tenth) << c.reference;
        }
    }
}

// The ends of the draw, where single precision rounds past the range or to 2^64.
TEST(PlayersBuilderStack, EndsOfTheDrawStayInsideTheRange) {
    constexpr std::uint64_t max = std::numeric_limits<std::uint64_t>::max();
    // 16,777,217 is 2^24 + 1, the first whole number a float cannot hold, and 2^53 + 1 is the same
    // for a double. The last three put the high end of the range at the 64-bit limit.
    const std::uint64_t references[] = {50, 100'000, 16'777'217, 5'000'000'001ULL, (1ULL << 53) + 1,
                                        (1ULL << 63) + 12'345, max - 1, max};
    // Both ends, the middle, and the floats 2^-24 away from each end; 1 - 2^-24 is the largest
    // float below 1.
    const float fractions[] = {0.0f, 0x1p-24f, 0.5f, 1.0f - 0x1p-24f, 1.0f};
    for (const auto reference : references) {
        const auto spread = static_cast<std::uint64_t>(0.3 * static_cast<double>(reference));
        const std::uint64_t low = reference - spread;
        const std::uint64_t high = spread > max - reference ? max : reference + spread;
        for (const float u : fractions) {
            const std::uint64_t cash = PlayersBuilder::stackNear(reference, u);
            EXPECT_GE(cash, low) << reference << " u " << u;
            EXPECT_LE(cash, high) << reference << " u " << u;
        }
    }
    EXPECT_EQ(PlayersBuilder::stackNear(100'000, 0.0f), 70'000u);
    EXPECT_EQ(PlayersBuilder::stackNear(100'000, 0.5f), 100'000u);
    EXPECT_EQ(PlayersBuilder::stackNear(100'000, 1.0f), 130'000u);
}

TEST_F(PlayersBuilderTest, RandomAvatarComesFromItsGroupAndIsNeverTheHumans) {
    // The first and last avatar of each group, so that leaving out the human's is tried at both
    // ends of both lists.
    for (const int human : {1, 2, 16, 18}) {
        Settings::setAvatar(human);
        for (int i = 0; i < 300; ++i) {
            const int male = builder->randomAvatar(true);
            const int female = builder->randomAvatar(false);
            EXPECT_TRUE(inGroup(MALE, male)) << male;
            EXPECT_TRUE(inGroup(FEMALE, female)) << female;
            EXPECT_NE(male, human);
            EXPECT_NE(female, human);
        }
    }
    // The human still holds 18 from the last round, and 2 is free again since nobody is seated.
    EXPECT_FALSE(builder->isAvatarFree(18));
    EXPECT_TRUE(builder->isAvatarFree(2));
}

// The draws a seeded table depends on: an avatar takes one draw for the male list and
// then one for the female list, whichever is asked for; an opponent is drawn first, then
// its avatar, then its stack.
TEST_F(PlayersBuilderTest, DrawsComeInTheDocumentedOrder) {
    Settings::setAvatar(1);
    const std::vector<int> males{3, 7, 9, 10, 11, 12, 14, 15, 16};  // all but the human's
    constexpr long seed = 99;
    srand48(seed);
    // The first five numbers of the seeded sequence. Reseeding before each part below replays
    // them, so each result can be traced to its draw.
    long draws[5];
    for (long& d : draws) d = lrand48();
    // lrand48 gives 0 up to 2^31 - 1, so the quotient stays below 1 and the index below n. A draw
    // of 2^30 with seven avatars gives 3.5, hence index 3.
    const auto pick = [](long draw, std::size_t n) {
        return static_cast<std::size_t>(static_cast<double>(draw) / 2147483648.0 * static_cast<double>(n));
    };

    srand48(seed);
    // draws[0] went to the male list although a female avatar was asked for. The next number being
    // draws[2] shows that exactly two were used.
    EXPECT_EQ(builder->randomAvatar(false), FEMALE[pick(draws[1], FEMALE.size())]);
    EXPECT_EQ(lrand48(), draws[2]);
    srand48(seed);
    EXPECT_EQ(builder->randomAvatar(true), males[pick(draws[0], males.size())]);
    EXPECT_EQ(lrand48(), draws[2]);

    srand48(seed);
    PlayerInfo out;
    // A reference of 100,000 is 100 times the fresh 1,000 chips, so the stack is drawn as well and
    // four numbers are used: opponent, male list, female list, stack.
    ASSERT_TRUE(seatAI(out, 100'000));
    const int id = 1 + static_cast<int>(pick(draws[0], 20));
    EXPECT_EQ(out.id, id);
    EXPECT_EQ(out.avatar, id > 10 ? males[pick(draws[1], males.size())] : FEMALE[pick(draws[2], FEMALE.size())]);
    EXPECT_EQ(out.cash, PlayersBuilder::stackNear(100'000, static_cast<float>(draws[3]) / 2147483648.0f));
    EXPECT_EQ(lrand48(), draws[4]);
}

// All twenty fresh opponents seated: each group hands out every avatar but the human's
// before any is shared, and once a group has run out it draws from all of those again.
TEST_F(PlayersBuilderTest, ExhaustedGroupDrawsFromAllItsAvatarsButTheHumans) {
    // One human avatar from each group and one from neither. With 1 the open avatars are 9 male
    // and 7 female, with 2 they are 10 and 6, with 17 they are 10 and 7.
    for (const int human : {1, 2, 17}) {
        Settings::setAvatar(human);
        const struct {
            bool male;
            const std::vector<int>& avatars;
        } groups[] = {{true, MALE}, {false, FEMALE}};
        std::map<bool, std::set<int>> held;
        PlayerInfo out;
        for (int i = 0; i < 20; ++i) {
            ASSERT_TRUE(seatAI(out)) << i;
            const bool male = out.id > 10;
            EXPECT_TRUE(inGroup(male ? MALE : FEMALE, out.avatar)) << "human " << human << " id " << out.id;
            EXPECT_NE(out.avatar, human) << "id " << out.id;
            held[male].insert(out.avatar);
        }
        for (const auto& g : groups) {
            const std::size_t open = g.avatars.size() - (inGroup(g.avatars, human) ? 1 : 0);
            // Each group seats ten opponents, at least as many as its open avatars, so each of
            // those must have been handed out.
            EXPECT_EQ(held[g.male].size(), open) << "human " << human << " male " << g.male;
            std::set<int> drawn;
            // The group has run out by now; 300 draws are meant to reach each open avatar again,
            // not just some of them.
            for (int i = 0; i < 300; ++i) {
                const int avatar = builder->randomAvatar(g.male);
                EXPECT_TRUE(inGroup(g.avatars, avatar)) << avatar;
                EXPECT_NE(avatar, human);
                drawn.insert(avatar);
            }
            EXPECT_EQ(drawn.size(), open) << "human " << human << " male " << g.male;
        }
        // Calls the roster directly, because unseat would erase from `seated` while this loop
        // walks it. The list is then cleared so that TearDown does not hand the profiles back
        // again.
        for (const auto& p : seated) builder->setPlayerUnused(p);
        seated.clear();
    }
}

// Opponents come and go at a table of eight; whenever a newcomer's avatar group still has
// an avatar that neither a seated opponent nor the human holds, the newcomer's avatar is
// not held by anyone seated. Every opponent's stored avatar is 2, so loads collide often.
TEST_F(PlayersBuilderTest, SeatedOpponentsShareNoAvatarWhileFreeOnesRemain) {
    for (const int human : {1, 2, 13}) {
        Settings::setAvatar(human);
        for (int id = 1; id <= 20; ++id) builder->save(PlayerInfo{id, 2, "x", 1'000, true, 1, 0, 15});
        std::vector<PlayerInfo> table;
        for (int step = 0; step < 3'000; ++step) {
            // Somebody leaves when the table is full, or else about one time in three. These
            // numbers come from the same sequence as the roster's own draws.
            if (table.size() == 8 || (!table.empty() && lrand48() % 3 == 0)) {
                const std::size_t leaving = static_cast<std::size_t>(lrand48()) % table.size();
                // Handed back before the erase, since table[leaving] names somebody else
                // afterwards.
                unseat(table[leaving]);
                table.erase(table.begin() + static_cast<std::ptrdiff_t>(leaving));
                continue;
            }
            std::multiset<int> held;
            for (const auto& p : table) held.insert(p.avatar);
            PlayerInfo out;
            ASSERT_TRUE(seatAI(out));
            const std::vector<int>& group = out.id > 10 ? MALE : FEMALE;
            // Up to seven opponents are seated when a newcomer comes, and FEMALE has just seven
            // avatars, or six when the human holds one. The group can therefore be used up, and
            // then sharing is allowed and nothing is checked.
            const bool freeLeft = std::any_of(group.begin(), group.end(),
                                              [&](int a) { return a != human && held.count(a) == 0; });
            if (freeLeft) {
                EXPECT_EQ(held.count(out.avatar), 0u) << "step " << step << " id " << out.id;
                EXPECT_NE(out.avatar, human) << "step " << step;
            }
            table.push_back(out);
        }
        // Frees the avatars before the next human's round. The loop walks the test's own copies,
        // so unseat may erase from `seated` meanwhile.
        for (const auto& p : table) unseat(p);
    }
}

// Each opponent's playing style: its own by default, the stored one when the roster knows
// it, the default with one log line when not; the style goes out and comes back with the
// profile, and the human has none.
TEST_F(PlayersBuilderTest, OpponentsKeepTheirStyles) {
    const std::set<std::string> known(poker::PLAYING_STYLE_NAMES.begin(), poker::PLAYING_STYLE_NAMES.end());
    std::set<std::string> defaults;
    for (int id = 1; id <= 20; ++id) {
        const std::string style = PlayersBuilder::defaultStyle(id);
        EXPECT_EQ(known.count(style), 1u) << id << " " << style;
        EXPECT_NE(style, "Classic") << id;  // Classic is the setting's, not a person's
        EXPECT_EQ(builder->load(id).style, style) << id;
        defaults.insert(style);
    }
    // Together with the checks in the loop, this count means that each known style except Classic
    // is the default of at least one opponent.
    EXPECT_EQ(defaults.size(), known.size() - 1) << "every style but Classic has its players";
    EXPECT_EQ(builder->load(0).style, "");
    EXPECT_EQ(PlayersBuilder::defaultStyle(0), "");
    EXPECT_EQ(PlayersBuilder::defaultStyle(21), "");

    // A missing style takes the default silently, while one that is present but unusable also logs
    // a line. Matching is case-sensitive: "rock" is not "Rock". Classic is accepted when stored,
    // though it is nobody's default.
    const struct {
        std::string text;
        std::string style;
        int logLines;
    } cases[] = {
        {"{\"name\":\"Mary\",\"cash\":\"500\",\"style\":\"Rock\"}", "Rock", 0},
        {"{\"name\":\"Mary\",\"cash\":\"500\",\"style\":\"Loose-passive\"}", "Loose-passive", 0},
        {"{\"name\":\"Mary\",\"cash\":\"500\",\"style\":\"Classic\"}", "Classic", 0},
        {"{\"name\":\"Mary\",\"cash\":\"500\"}", PlayersBuilder::defaultStyle(1), 0},
        {"{\"name\":\"Mary\",\"cash\":\"500\",\"style\":\"Maniac\"}", PlayersBuilder::defaultStyle(1), 1},
        {"{\"name\":\"Mary\",\"cash\":\"500\",\"style\":\"rock\"}", PlayersBuilder::defaultStyle(1), 1},
        {"{\"name\":\"Mary\",\"cash\":\"500\",\"style\":7}", PlayersBuilder::defaultStyle(1), 1},
    };
    for (const auto& c : cases) {
        store.setText("player1", c.text);
        std::vector<std::string> lines;
        auto previous = stage::setLogSink(
            [&](stage::LogPriority, const std::string&, const std::string& line) { lines.push_back(line); });
        const PlayerInfo loaded = builder->load(1);
        // Put back before the checks, so later logging does not reach a sink that refers to this
        // round's `lines`.
        stage::setLogSink(std::move(previous));
        EXPECT_EQ(loaded.style, c.style) << c.text;
        EXPECT_EQ(static_cast<int>(lines.size()), c.logLines) << c.text;
        EXPECT_EQ(loaded.cash, 500u) << c.text;
    }

    // A style that is not empty is written as a last member, after the keys that a profile without
    // one has.
    builder->save(PlayerInfo{4, 2, "Lisa", 700, true, 2, 20, 45, "Tight-aggressive"});
    EXPECT_EQ(store.getText("player4"),
              "{\"ai\":true,\"avatar\":2,\"cash\":\"700\",\"id\":4,\"level\":2,\"name\":\"Lisa\","
              "\"score\":20,\"scoreNextLevel\":45,\"style\":\"Tight-aggressive\"}\n");
    EXPECT_EQ(builder->load(4).style, "Tight-aggressive");
}

TEST_F(PlayersBuilderTest, OpponentsSettingReadsClassicUnlessMixed) {
    EXPECT_EQ(Settings::getOpponents(), poker::OPPONENTS_CLASSIC);
    Settings::setOpponents(poker::OPPONENTS_MIXED);
    EXPECT_EQ(Settings::getOpponents(), poker::OPPONENTS_MIXED);
    Settings::setOpponents(poker::OPPONENTS_CLASSIC);
    EXPECT_EQ(Settings::getOpponents(), poker::OPPONENTS_CLASSIC);
    // Written straight to the store, past setOpponents, to show that the getter itself turns a
    // stray number into Classic.
    for (const std::int64_t stored : {2LL, -1LL, 1LL << 40}) {
        store.setInteger("opponents", stored);
        EXPECT_EQ(Settings::getOpponents(), poker::OPPONENTS_CLASSIC) << stored;
    }
}

}  // namespace
