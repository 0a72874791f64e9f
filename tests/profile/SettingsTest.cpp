/*
 * Checks how player settings travel between the static Settings calls and the shared key-value
 * store: what reads back from an empty store, what the setters leave under their keys, and which
 * stored values are replaced by a default. The tests work from both ends, either calling a setter
 * and inspecting the raw store, or planting a raw value and reading it through a getter. Both ends
 * share one store object, so a scoped data directory has to be in place before the first access.
 * Complaints about bad values arrive as log lines, which a LogCapture sees only if it is alive
 * during the read. Some tests reopen the store to tell what reached the file from what was merely
 * held in memory.
 */
#include "profile/Settings.h"

#include <gtest/gtest.h>

#include <ctime>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "RunningCopy.h"
#include "stage/services/Store.h"
#include "profile/GameStore.h"
#include "stage/headless/ScopedDataDir.h"

namespace {

// Each test gets a fresh installation: an empty store in a temporary data directory.
class SettingsTest : public ::testing::Test {
protected:
    // Members are constructed in declaration order, so the temporary directory exists before the
    // test body touches the store. GoogleTest builds a new fixture for each test, so a value
    // planted by one test cannot leak into the next.
    stage::ScopedDataDir dataDir{poker::GameStore::kAppName};
    // The same object Settings works on, which is why a check through this reference sees a
    // setter's effect without reopening anything.
    stage::Store& store = stage::Store::shared();
};

TEST_F(SettingsTest, FreshInstallationReadsTheDefaults) {
    // The default stamp is the current time and has no fixed expected value. Clock readings taken
    // before and after the getter bracket it instead.
    const std::time_t before = std::time(nullptr);
    EXPECT_EQ(Settings::getCardBackGroupId(), 0);
    EXPECT_EQ(Settings::getCardFaceGroupId(), 0);
    EXPECT_TRUE(Settings::isSFX());
    EXPECT_TRUE(Settings::isMusic());
    EXPECT_EQ(Settings::getNickName(), "");
    EXPECT_FALSE(Settings::isAskedForNick());
    EXPECT_EQ(Settings::getGameSpeed(), GAME_SPEED_NORMAL);
    EXPECT_FALSE(Settings::isAutoRefill());
    EXPECT_FALSE(Settings::isShowAllHands());
    EXPECT_EQ(Settings::getAvatar(), 1);
    EXPECT_EQ(Settings::getBonusTime(), 3600);
    const int stamp = Settings::getBonusTimeStamp();
    EXPECT_GE(stamp, before);
    EXPECT_LE(stamp, std::time(nullptr));
    EXPECT_FALSE(Settings::isNoTimer());
    EXPECT_EQ(Settings::getMinimumBid(), 50u);
    EXPECT_EQ(Settings::getMaxPlayers(), 9);
    // Reading wrote nothing.
    for (const char* key : {"card_back", "card_face", "sfx", "music", "nickname", "asked_nick", "gamespeed",
                            "autorefill", "avatar", "bonusTime", "bonusTimeStamp", "notimer", "minimumBid",
                            "maxPlayers", "showallhands"})
        EXPECT_FALSE(store.contains(key)) << key;
}

// The raw checks pass a fallback that differs from the expected value, such as -1 where 3 is
// expected or true where false is expected. A missing or misspelled key would return that fallback
// and fail rather than pass unnoticed.
TEST_F(SettingsTest, EverySetterWritesItsKeyInItsKind) {
    Settings::setCardBackGroupId(3);
    Settings::setCardFaceGroupId(2);
    Settings::setSFX(false);
    Settings::setMusic(false);
    Settings::setAskedForNick();
    Settings::setGameSpeed(GAME_SPEED_FAST);
    Settings::setAutoRefill(true);
    Settings::setShowAllHands(true);
    Settings::setAvatar(13);
    Settings::setBonusTime(125);
    Settings::setNoTimer(true);
    Settings::setMinimumBid(400);
    Settings::setMaxPlayers(6);

    EXPECT_EQ(store.getInteger("card_back", -1), 3);
    EXPECT_EQ(store.getInteger("card_face", -1), 2);
    EXPECT_FALSE(store.getBool("sfx", true));
    EXPECT_FALSE(store.getBool("music", true));
    EXPECT_TRUE(store.getBool("asked_nick", false));
    // The speed is stored as the enumerator's number, here 2 for GAME_SPEED_FAST. Renumbering the
    // enum would therefore change the meaning of settings already saved.
    EXPECT_EQ(store.getInteger("gamespeed", -1), 2);
    EXPECT_TRUE(store.getBool("autorefill", false));
    EXPECT_TRUE(store.getBool("showallhands", false));
    EXPECT_EQ(store.getInteger("avatar", -1), 13);
    EXPECT_EQ(store.getInteger("bonusTime", -1), 125);
    EXPECT_TRUE(store.getBool("notimer", false));
    EXPECT_EQ(store.getText("minimumBid"), "400");
    EXPECT_EQ(store.getInteger("maxPlayers", -1), 6);
    // Integers, not doubles: getBool reads stored integers only (and every value is non-zero).
    for (const char* key : {"card_back", "card_face", "gamespeed", "avatar", "bonusTime", "maxPlayers"})
        EXPECT_TRUE(store.getBool(key, false)) << key;

    // Every value written above differs from its fresh-install default, so a getter that ignored
    // the store and answered with the default would fail here.
    EXPECT_EQ(Settings::getCardBackGroupId(), 3);
    EXPECT_EQ(Settings::getCardFaceGroupId(), 2);
    EXPECT_FALSE(Settings::isSFX());
    EXPECT_FALSE(Settings::isMusic());
    EXPECT_TRUE(Settings::isAskedForNick());
    EXPECT_EQ(Settings::getGameSpeed(), GAME_SPEED_FAST);
    EXPECT_TRUE(Settings::isAutoRefill());
    EXPECT_TRUE(Settings::isShowAllHands());
    EXPECT_EQ(Settings::getAvatar(), 13);
    EXPECT_EQ(Settings::getBonusTime(), 125);
    EXPECT_TRUE(Settings::isNoTimer());
    EXPECT_EQ(Settings::getMinimumBid(), 400u);
    EXPECT_EQ(Settings::getMaxPlayers(), 6);
}

// The flag is both the expected return of setNickName and the choice of name read afterwards: the
// new one if accepted, the earlier one if refused.
struct NickCase {
    const char* name;
    bool accepted;
};

// A name is refused when it is empty, contains "player" in any letter case, exceeds ten characters
// or is not valid UTF-8. The word counts anywhere, so "xplayer" fails while "Play er" passes
// because the space breaks it. Length is counted in characters, not bytes: the name with the
// umlaut and the card symbol takes 12 bytes but only 8 characters. "ten chars!" sits exactly on
// the limit, and "eleven char" is one over.
TEST_F(SettingsTest, NickNameRules) {
    const NickCase cases[] = {
        {"", false},
        {"PLAYER", false},
        {"player", false},
        {"pLaYeR", false},
        {"Player One", false},
        {"xplayer", false},
        {"the best PLAYERS", false},
        {"Play er", true},
        {"Ace", true},
        {"mIxEd CaSe", true},
        {"J\xC3\xBCrgen \xF0\x9F\x83\x8F", true},
        {"O'Bri\"Doc\"", true},
        {"ten chars!", true},
        // What reading would cut or drop is refused: more than ten characters, not UTF-8.
        {"eleven char", false},
        {"O'Brien \"Doc\"", false},
        {"J\xC3rgen", false},
    };
    const std::string kept = "Kept Name";
    for (const NickCase& c : cases) {
        // Restoring a known name before each case shows that a refusal leaves the previous name
        // untouched. Otherwise the expected value would depend on the case that ran before.
        ASSERT_TRUE(Settings::setNickName(kept));
        EXPECT_EQ(Settings::setNickName(c.name), c.accepted) << c.name;
        // An accepted name must come back byte for byte, with its letter case, quotes and
        // multi-byte characters unchanged.
        EXPECT_EQ(Settings::getNickName(), c.accepted ? std::string(c.name) : kept) << c.name;
    }
}

// The getter also writes: it stores the shortened name back. The text is 3 + 10 * 1024 * 1024 =
// 10485763 bytes, of which the first ten characters, "Zoe" and seven q's, remain. Since the first
// read repairs the entry, the second finds nothing to report, and two reads give one log line.
TEST_F(SettingsTest, ATenMegabyteStoredNickNameReadsCutAndIsStoredCut) {
    store.setText("nickname", "Zoe" + std::string(10 * 1024 * 1024, 'q'));
    enginetest::LogCapture log;
    EXPECT_EQ(Settings::getNickName(), "Zoeqqqqqqq");
    EXPECT_EQ(store.getText("nickname"), "Zoeqqqqqqq");
    EXPECT_EQ(Settings::getNickName(), "Zoeqqqqqqq");
    const std::vector<std::string> lines = log.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "stored nickname: 10485763 bytes, longer than 10 characters: cut to \"Zoeqqqqqqq\"");
}

TEST_F(SettingsTest, AStoredNickNameThatIsNotUtf8ReadsAsNoneWithOneLine) {
    // The last byte opens a two-byte UTF-8 sequence that never gets its second byte. The whole
    // name is dropped, not trimmed to "Ace".
    store.setText("nickname", "Ace\xC3");
    enginetest::LogCapture log;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Settings::getNickName(), "");
    EXPECT_EQ(log.lines(), std::vector<std::string>{"stored nickname: not valid UTF-8: using the default name"});
}

// Each bad value is replaced by its default as before and named in one info line, however
// often it is read; a value the game wrote says nothing.
TEST_F(SettingsTest, BadStoredValuesAreNamedOnceEach) {
    // Holding the steps as std::function lets one table cover getters of different return types,
    // since each read lambda makes its own comparison. The key serves for clean-up and for the
    // failure message.
    const struct {
        const char* key;
        std::function<void(stage::Store&)> write;
        std::function<void()> read;  // and checks the default
        std::string line;
    } cases[] = {
        {"avatar", [](stage::Store& s) { s.setInteger("avatar", 40); }, [] { EXPECT_EQ(Settings::getAvatar(), 1); },
         "stored avatar: 40 is outside 1..18: using the default 1"},
        {"maxPlayers", [](stage::Store& s) { s.setText("maxPlayers", "nine"); },
         [] { EXPECT_EQ(Settings::getMaxPlayers(), 9); }, "stored maxPlayers: not a whole number: using the default 9"},
        {"card_face", [](stage::Store& s) { s.setDouble("card_face", 1.5); },
         [] { EXPECT_EQ(Settings::getCardFaceGroupId(), 0); },
         "stored card_face: not a whole number: using the default 0"},
        {"sfx", [](stage::Store& s) { s.setText("sfx", "off"); }, [] { EXPECT_TRUE(Settings::isSFX()); },
         "stored sfx: not a yes or no: using the default yes"},
        {"autorefill", [](stage::Store& s) { s.setDouble("autorefill", 1.0); },
         [] { EXPECT_FALSE(Settings::isAutoRefill()); }, "stored autorefill: not a yes or no: using the default no"},
        {"minimumBid", [](stage::Store& s) { s.setText("minimumBid", "50k"); },
         [] { EXPECT_EQ(Settings::getMinimumBid(), 50u); },
         "stored minimumBid: not decimal digits within 64 bits: using the default 50"},
        {"minimumBid", [](stage::Store& s) { s.setInteger("minimumBid", 400); },
         [] { EXPECT_EQ(Settings::getMinimumBid(), 50u); },
         "stored minimumBid: not decimal digits: using the default 50"},
        {"bonusTimeStamp", [](stage::Store& s) { s.setText("bonusTimeStamp", "yesterday"); },
         [] { EXPECT_GT(Settings::getBonusTimeStamp(), 1700000000); },
         "stored bonusTimeStamp: not a number: using the default of now"},
        {"bonusTimeStamp", [](stage::Store& s) { s.setDouble("bonusTimeStamp", 1e300); },
         [] { EXPECT_GT(Settings::getBonusTimeStamp(), 1700000000); },
         "stored bonusTimeStamp: 1e+300 is not a time: using now"},
        {"stats_hands_won", [](stage::Store& s) { s.setInteger("stats_hands_won", -4); },
         [] { EXPECT_EQ(Settings::statsHandsWon(), 0); }, "stored stats_hands_won: -4 is not a count: using 0"},
        {"stats_hands_played", [](stage::Store& s) { s.setText("stats_hands_played", "12"); },
         [] { EXPECT_EQ(Settings::statsHandsPlayed(), 0); },
         "stored stats_hands_played: not a whole number: using 0"},
        {"stats_largest_pot_str", [](stage::Store& s) { s.setText("stats_largest_pot_str", "-7"); },
         [] { EXPECT_EQ(Settings::statsLargestPot(), 0u); },
         "stored stats_largest_pot_str: not decimal digits within 64 bits: using 0"},
        {"stats_highest_chips_str", [](stage::Store& s) { s.setInteger("stats_highest_chips_str", 9); },
         [] { EXPECT_EQ(Settings::statsHighestChipsLevel(), 0u); },
         "stored stats_highest_chips_str: not decimal digits: using 0"},
        {"stats_hand_val", [](stage::Store& s) { s.setDouble("stats_hand_val", -2.0); },
         [] { EXPECT_EQ(Settings::statsBestHandValue(), 0u); },
         "stored stats_hand_val: -2.000000 is not a hand value: using 0"},
        {"stats_hand_json", [](stage::Store& s) { s.setText("stats_hand_json", "[1,2"); },
         [] { EXPECT_TRUE(Settings::statsBestHand().empty()); },
         "stored stats_hand_json: not a JSON list of distinct cards: no best hand"},
    };
    for (const auto& c : cases) {
        c.write(store);
        // The capture starts after the bad value is planted and is new for each case, so it holds
        // only what these three reads log. Exactly one line is expected. minimumBid and
        // bonusTimeStamp appear twice with different bad values and must be reported both times,
        // so remembering for the whole process that a key was reported would not do.
        enginetest::LogCapture log;
        for (int i = 0; i < 3; ++i) c.read();
        EXPECT_EQ(log.lines(), std::vector<std::string>{c.line}) << c.key;
        // Leaves the key absent, so the next case and the clean reads further down do not meet
        // this bad value.
        store.remove(c.key);
    }

    // What the game itself writes reads without a word.
    Settings::setAvatar(4);
    Settings::setSFX(false);
    Settings::setMinimumBid(400);
    Settings::setBonusTimeStamp();
    Settings::statsIncreaseHandsWon();
    Settings::statsUpdateLargestPotWon(900);
    Settings::statsUpdateBestHand(0x05000000u, {1, 2, 3, 4, 5});
    // The reset comes after the other statistics calls, so the reads below see the statistics as
    // the reset left them.
    Settings::resetStats();
    // Opened only once the writing is done, so the check covers the reads alone.
    enginetest::LogCapture log;
    Settings::getAvatar();
    Settings::isSFX();
    Settings::getMinimumBid();
    Settings::getBonusTimeStamp();
    Settings::statsHandsWon();
    Settings::statsLargestPot();
    Settings::statsHighestChipsLevel();
    Settings::statsBestHandValue();
    Settings::statsBestHand();
    Settings::getNickName();
    // GoogleTest evaluates the streamed message only when the check fails, so front() is not
    // called on an empty list.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

// With no earlier name to keep, a refusal must leave the key absent rather than store an empty
// text.
TEST_F(SettingsTest, RefusedNickNameOnFreshInstallStoresNothing) {
    EXPECT_FALSE(Settings::setNickName("Player"));
    EXPECT_FALSE(store.contains("nickname"));
    EXPECT_EQ(Settings::getNickName(), "");
}

// Five billion does not fit in 32 bits, and UINT64_MAX does not fit in a signed 64-bit integer
// either. Decimal text carries the full unsigned range without loss.
TEST_F(SettingsTest, BigBlindOfFiveBillionRoundTripsAsDecimalText) {
    Settings::setMinimumBid(5'000'000'000ULL);
    EXPECT_EQ(store.getText("minimumBid"), "5000000000");
    EXPECT_EQ(Settings::getMinimumBid(), 5'000'000'000ULL);
    Settings::setMinimumBid(UINT64_MAX);
    EXPECT_EQ(Settings::getMinimumBid(), UINT64_MAX);
}

TEST_F(SettingsTest, UnparsableMinimumBidReadsAsFifty) {
    // The text must be digits from start to end. Signs, surrounding spaces, exponents and trailing
    // letters are rejected, though a parser like strtoull would accept several of them.
    // 18446744073709551616 is 2^64, one more than the largest value that fits, and must not wrap
    // round to 0.
    for (const char* text : {"", "abc", "-5", " 100", "100 ", "12abc", "18446744073709551616", "1e3", "+7"}) {
        store.setText("minimumBid", text);
        EXPECT_EQ(Settings::getMinimumBid(), 50u) << '"' << text << '"';
    }
    store.setInteger("minimumBid", 400);  // a number instead of its text
    EXPECT_EQ(Settings::getMinimumBid(), 50u);
    // Leading zeros are allowed and do not mean octal, which would give 64 here.
    store.setText("minimumBid", "0100");
    EXPECT_EQ(Settings::getMinimumBid(), 100u);
}

// Zero is a real value, a bonus clock that has run out, and must not be mistaken for an unset one.
// Only -1 gives the full 3600 seconds here.
TEST_F(SettingsTest, BonusTimeMinusOneReadsAsTheFullHour) {
    Settings::setBonusTime(-1);
    EXPECT_EQ(Settings::getBonusTime(), 3600);
    Settings::setBonusTime(0);
    EXPECT_EQ(Settings::getBonusTime(), 0);
    Settings::setBonusTime(1799);
    EXPECT_EQ(Settings::getBonusTime(), 1799);
}

TEST_F(SettingsTest, BonusTimeStampStoresNowAsADouble) {
    const std::time_t before = std::time(nullptr);
    Settings::setBonusTimeStamp();
    const std::time_t after = std::time(nullptr);
    const double stored = store.getDouble("bonusTimeStamp", 0.0);
    EXPECT_GE(stored, static_cast<double>(before));
    EXPECT_LE(stored, static_cast<double>(after));
    EXPECT_EQ(Settings::getBonusTimeStamp(), static_cast<int>(stored));
    // Kept as a double, not an integer: getBool reads stored integers only.
    EXPECT_TRUE(store.getBool("bonusTimeStamp", true));
    // Each call gets its own fallback back, which shows that getBool found no integer it could
    // use. One call alone could match a stored value by coincidence.
    EXPECT_FALSE(store.getBool("bonusTimeStamp", false));
}

TEST_F(SettingsTest, BonusTimeStampFromThePastIsReadBackNotReplacedByNow) {
    // The fraction is dropped, not rounded: 1000000000.75 reads as 1000000000.
    store.setDouble("bonusTimeStamp", 1'000'000'000.75);
    EXPECT_EQ(Settings::getBonusTimeStamp(), 1'000'000'000);
}

TEST_F(SettingsTest, BonusTimeStampThatCannotBeATimeReadsAsNow) {
    // Zero counts as no time at all. The two huge values lie far outside int, and in C++
    // converting such a double to int is undefined, so the range has to be tested before the cast.
    for (double stored : {0.0, 1e300, -1e300}) {
        store.setDouble("bonusTimeStamp", stored);
        const std::time_t before = std::time(nullptr);
        const int read = Settings::getBonusTimeStamp();
        EXPECT_GE(read, before) << stored;
        EXPECT_LE(read, std::time(nullptr)) << stored;
    }
}

TEST_F(SettingsTest, GameSpeedOutOfRangeReadsAsNormal) {
    // Only 0, 1 and 2 name a speed. Anything else must become GAME_SPEED_NORMAL instead of being
    // cast to an enumerator that does not exist.
    const struct {
        std::int64_t stored;
        GameSpeed read;
    } cases[] = {{0, GAME_SPEED_SLOW}, {1, GAME_SPEED_NORMAL}, {2, GAME_SPEED_FAST}, {3, GAME_SPEED_NORMAL},
                 {-1, GAME_SPEED_NORMAL}, {5'000'000'000, GAME_SPEED_NORMAL}};
    for (const auto& c : cases) {
        store.setInteger("gamespeed", c.stored);
        EXPECT_EQ(Settings::getGameSpeed(), c.read) << c.stored;
    }
}

TEST_F(SettingsTest, IntegerBeyondIntReadsAsTheDefault) {
    // Cut down to 32 bits, 5000000000 would become 705032704, so the range test belongs on the
    // full 64-bit number, before any narrowing.
    store.setInteger("avatar", 5'000'000'000);
    store.setInteger("maxPlayers", -5'000'000'000);
    EXPECT_EQ(Settings::getAvatar(), 1);
    EXPECT_EQ(Settings::getMaxPlayers(), 9);
}

// The getters are static and return int, so a plain function pointer is enough. getGameSpeed
// returns an enum and does not fit this pointer type, hence its separate table.
struct RangeCase {
    const char* key;
    int (*read)();
    std::int64_t stored;
    int expected;
};

// A stored number the screens cannot show (a card design, avatar or seat count without
// an image or a seat, a bonus clock beyond the hour) reads as the default.
TEST_F(SettingsTest, StoredNumbersOutOfTheirRangeReadAsTheDefault) {
    // The cases probe the edges of the accepted ranges: avatar 1..18, card_face 0..3, card_back up
    // to 8, maxPlayers 2..9 and bonusTime 0..3600. Values outside are replaced by the default, not
    // clamped to the nearest edge: one player reads as 9 rather than 2, and avatar 19 reads as 1
    // rather than 18.
    const RangeCase cases[] = {
        {"avatar", Settings::getAvatar, 1, 1},           {"avatar", Settings::getAvatar, 18, 18},
        {"avatar", Settings::getAvatar, 0, 1},           {"avatar", Settings::getAvatar, 19, 1},
        {"avatar", Settings::getAvatar, -7, 1},          {"card_face", Settings::getCardFaceGroupId, 0, 0},
        {"card_face", Settings::getCardFaceGroupId, 3, 3}, {"card_face", Settings::getCardFaceGroupId, 4, 0},
        {"card_face", Settings::getCardFaceGroupId, -1, 0}, {"card_back", Settings::getCardBackGroupId, 8, 8},
        {"card_back", Settings::getCardBackGroupId, 9, 0}, {"card_back", Settings::getCardBackGroupId, -1, 0},
        {"maxPlayers", Settings::getMaxPlayers, 2, 2},   {"maxPlayers", Settings::getMaxPlayers, 9, 9},
        {"maxPlayers", Settings::getMaxPlayers, 1, 9},   {"maxPlayers", Settings::getMaxPlayers, 10, 9},
        {"maxPlayers", Settings::getMaxPlayers, 0, 9},   {"bonusTime", Settings::getBonusTime, 0, 0},
        {"bonusTime", Settings::getBonusTime, 3600, 3600}, {"bonusTime", Settings::getBonusTime, 3601, 3600},
        {"bonusTime", Settings::getBonusTime, -2, 3600}, {"bonusTime", Settings::getBonusTime, 5'000'000'000, 3600},
    };
    for (const RangeCase& c : cases) {
        store.setInteger(c.key, c.stored);
        EXPECT_EQ(c.read(), c.expected) << c.key << " stored as " << c.stored;
    }
}

TEST_F(SettingsTest, SettingsOutliveTheStoreBeingReopened) {
    Settings::setNickName("Ace");
    Settings::setMusic(false);
    // Opening the store again makes the reads below depend on what was saved, not on values still
    // in memory.
    stage::Store::shared().openForApp(poker::GameStore::kAppName);
    EXPECT_EQ(Settings::getNickName(), "Ace");
    EXPECT_FALSE(Settings::isMusic());
}

// The game started a second time while the first copy runs: the settings read the first
// copy's file, and what the second changes lasts only for its run.
TEST_F(SettingsTest, SecondRunningCopyReadsTheSettingsAndKeepsItsChangesForTheRun) {
    const std::uint64_t fiveBillion = 5'000'000'000;
    Settings::setNickName("Ace");
    Settings::setMinimumBid(fiveBillion);
    // The first copy opens the file in a process of its own.
    store.openInMemory();
    // The other process is given the pair "first" and "running", which the end of the test looks
    // for in the file.
    enginetest::RunningCopy first(dataDir.storePath(), "first", "running");
    // Everything below depends on the other process holding the file, so the test stops here if it
    // is not in the expected state.
    ASSERT_EQ(first.state(), 'w');

    {
        enginetest::LogCapture log;
        // The open returns false, yet the store stays usable: it goes read-only and explains
        // itself in a single log line.
        EXPECT_FALSE(store.openForApp(poker::GameStore::kAppName));
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.countStartingWith("store: another copy of the game is running"), 1);
    }
    EXPECT_TRUE(store.isReadOnly());
    EXPECT_EQ(Settings::getNickName(), "Ace");
    EXPECT_EQ(Settings::getMinimumBid(), fiveBillion);
    // The setter still reports success in read-only mode, because the name is accepted for this
    // run even though it will not be saved.
    EXPECT_TRUE(Settings::setNickName("Bo"));
    Settings::setMinimumBid(100);
    Settings::setMusic(false);
    EXPECT_EQ(Settings::getNickName(), "Bo");
    EXPECT_EQ(Settings::getMinimumBid(), 100u);
    EXPECT_FALSE(Settings::isMusic());

    // Order matters here. This copy lets go of its temporary values and the other process ends
    // before the file is opened again; with that process still running, the open would be
    // read-only once more.
    store.openInMemory();
    ASSERT_TRUE(first.finish());
    EXPECT_TRUE(store.openForApp(poker::GameStore::kAppName));
    // The name and bid saved before the second start are back, and music is at its default again,
    // so "Bo", 100 and the muted music never reached the file.
    EXPECT_EQ(Settings::getNickName(), "Ace");
    EXPECT_EQ(Settings::getMinimumBid(), fiveBillion);
    EXPECT_TRUE(Settings::isMusic());
    // What the first copy wrote while both were running is still there, not overwritten by the
    // second.
    EXPECT_EQ(store.getText("first"), "running");
}

}  // namespace

// The switches of the line under the human's cards: their defaults on a fresh
// installation, each value stored under its own key and read back, and a stored value of
// another kind read as the default.
TEST(SettingsHandLineTest, TheHandLineSwitchesRoundTripUnderTheirKeys) {
    struct Case {
        const char* key;
        bool fallback;
        std::function<bool()> read;
        std::function<void(bool)> write;
    };
    const Case cases[] = {
        {"handname", true, [] { return Settings::isHandName(); }, [](bool on) { Settings::setHandName(on); }},
        {"winchance", false, [] { return Settings::isWinChance(); }, [](bool on) { Settings::setWinChance(on); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // This test has no fixture, so each case opens its own empty installation, released at the
        // end of the loop pass.
        stage::ScopedDataDir dataDir{poker::GameStore::kAppName};
        stage::Store& store = stage::Store::shared();
        EXPECT_EQ(c.read(), c.fallback);
        EXPECT_FALSE(store.contains(c.key));
        // For handname this writes false, true, false. The middle step checks that choosing the
        // default really replaces the stored opposite, and ending on the non-default value lets
        // the check after reopening tell a saved switch from a lost one.
        for (bool on : {!c.fallback, c.fallback, !c.fallback}) {
            c.write(on);
            EXPECT_EQ(store.getBool(c.key, !on), on);
            EXPECT_EQ(c.read(), on);
        }
        stage::Store::shared().openForApp(poker::GameStore::kAppName);
        EXPECT_EQ(c.read(), !c.fallback) << "after the store was opened again";
        store.setText(c.key, "maybe");
        EXPECT_EQ(c.read(), c.fallback) << "a stored text";
    }
    // Each switch leaves the other alone.
    stage::ScopedDataDir dataDir{poker::GameStore::kAppName};
    Settings::setHandName(false);
    EXPECT_FALSE(Settings::isWinChance());
    Settings::setWinChance(true);
    // The switches now hold opposite values, so if they shared a key this would read true.
    EXPECT_FALSE(Settings::isHandName());
}
