/*
 * Feeds hand-history texts to checkHandHistory and compares what it reports with what each text
 * deserves. The unedited fixtures must give no problems, and their checks must also agree with a
 * HandRecord made by playing the matching script through HandRecordBuilder. The remaining tests
 * start from a text that passes, replace a piece of it and look for a phrase in the reported
 * problems. A text therefore has to pass unedited before its edited copies prove anything.
 */
#include "table/HandHistoryChecker.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "HandCases.h"
#include "table/HandHistoryWriter.h"
#include "table/HandRecordBuilder.h"

namespace {

using namespace historytest;
namespace fs = std::filesystem;

// Reads in binary so the line ends reach the checker as stored. A file that cannot be opened gives
// an empty string, which the callers catch through their size and find assertions.
std::string fixture(const std::string& name) {
    std::ifstream in(fs::path(NINESEATS_TABLE_FIXTURES) / (name + ".txt"), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The builder hands the record to the lambda, which copies it out so it outlives the callback. The
// script has to run to its end() call: the optional is dereferenced straight after, and nothing
// fills it before the builder delivers. The number is set by hand because no store takes part
// here.
HandRecord recorded(const HandScript& script, long long number) {
    std::optional<HandRecord> out;
    HandRecordBuilder recorder([&](const HandRecord& r) { out = r; });
    script.play(recorder);
    out->number = number;
    return *out;
}

// Comparing this text with "" makes a failed expectation print the problems themselves instead of
// a count.
std::string joined(const std::vector<std::string>& problems) {
    std::string out;
    for (const std::string& p : problems) out += p + "\n";
    return out;
}

TEST(HandHistoryCheckerTest, TheHandWrittenTextsAddUpToTheGamesStacks) {
    struct Case {
        std::string fixture;
        HandScript (*make)();
        long long number;
    };
    const std::vector<Case> cases = {
        {"fold_win_uncalled", foldWinUncalled, 1},
        {"two_side_pots", twoSidePots, 2},
        {"split_odd_chip", splitOddChip, 3},
        {"human_left", humanLeft, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        const std::vector<HistoryCheck> checks = checkHandHistory(fixture(c.fixture));
        // Fatal, because checks[0] is indexed on the next lines. A fixture that failed to load
        // stops here as well.
        ASSERT_EQ(checks.size(), 1u);
        EXPECT_EQ(joined(checks[0].problems), "");
        EXPECT_EQ(joined(compareWithGame(checks[0], recorded(c.make(), c.number))), "");
    }
}

TEST(HandHistoryCheckerTest, AWholeFileOfHandsIsReadHandByHand) {
    std::string text;
    // The separator goes in front of each hand but the first, so the text neither starts nor ends
    // with extra blank lines. It is one newline longer than the one writeHandHistoryFile puts
    // between hands, so the checker must not depend on an exact gap.
    for (const char* name : {"fold_win_uncalled", "two_side_pots", "split_odd_chip", "human_left"})
        text += (text.empty() ? "" : "\n\n\n") + fixture(name);
    const std::vector<HistoryCheck> checks = checkHandHistory(text);
    ASSERT_EQ(checks.size(), 4u);
    for (std::size_t i = 0; i < checks.size(); ++i) {
        EXPECT_EQ(checks[i].number, kHandNumberBase + static_cast<long long>(i) + 1);
        EXPECT_EQ(joined(checks[i].problems), "");
    }
    // firstLine counts through the whole text and does not restart with each hand, so a problem in
    // a long file can be located.
    EXPECT_EQ(checks[1].firstLine, 34);
}

// Texts with one fault each: the checker names it.
TEST(HandHistoryCheckerTest, AFaultInTheTextIsFound) {
    struct Case {
        std::string fixture;
        std::string from;
        std::string to;
        std::string problem;  // a part of the problem it must report
    };
    // The expected figures follow from the fixture's chips. In fold_win_uncalled three seats put
    // in 300, 300 and 50 before the flop and two more put in 450 each, which makes 1550. Dropping
    // the line that returns 1000 leaves that bet in the pot: 2550. Cutting Bob's stack to 1000
    // leaves him 1000 - 300 - 450 = 250 when he bets 1000. In split_odd_chip the other share is
    // 62, so 64 brings the sum to 126 of 125.
    const std::vector<Case> cases = {
        {"fold_win_uncalled", "Bob: calls 200", "Bob: calls 300", "calls 300 facing 200"},
        {"fold_win_uncalled", "Hero: raises 200 to 300\nAlice: folds", "Alice: folds\nHero: raises 200 to 300",
         "out of turn"},
        {"fold_win_uncalled", "Hero: raises 200 to 300", "Hero: raises 300 to 300", "raises 300 to 300 over 100"},
        {"fold_win_uncalled", "Uncalled bet (1000)", "Uncalled bet (900)", "unmatched bet is 1000"},
        {"fold_win_uncalled", "Uncalled bet (1000) returned to Bob\n", "", "total pot 1550 but 2550"},
        {"fold_win_uncalled", "Bob collected 1550", "Bob collected 1500", "collected 1500 of a pot of 1550"},
        {"fold_win_uncalled", "Total pot 1550", "Total pot 1650", "total pot 1650 but 1550"},
        {"fold_win_uncalled", "Seat 3: Bob (10000 in chips)", "Seat 3: Bob (1000 in chips)", "puts in 1000 with 250 left"},
        {"fold_win_uncalled", "Hero: folds\n", "Hero: folds\nHero: checks\n", "after the hand was won"},
        {"fold_win_uncalled", "Bob: checks\nHero: checks\n*** RIVER", "Bob: checks\n*** RIVER", "not matched"},
        {"fold_win_uncalled", "collected (1550)", "collected (1500)", "gives Bob 1500 but the hand paid 1550"},
        {"fold_win_uncalled", "Alice (small blind) folded before Flop", "Alice (small blind)", "about folding"},
        {"fold_win_uncalled", "Alice: posts small blind 50", "Alice: posts small blind 40", "wrong blind"},
        {"fold_win_uncalled", "Hero: bets 450", "Hero: dances", "unknown move"},
        {"fold_win_uncalled", "*** TURN *** [Kh 7d 2c] [9s]", "*** TURN *** [Kh 7d 3c] [9s]", "repeat the board"},
        {"fold_win_uncalled", "| Rake 0", "| Rake 5", "rake"},
        // Raises and bets below the legal minimum: the big blind, or the round's largest
        // raise when that is larger.
        {"fold_win_uncalled", "Hero: raises 200 to 300\nAlice: folds\nBob: calls 200",
         "Hero: raises 50 to 150\nAlice: folds\nBob: calls 50", "raises by 50, less than the minimum raise of 100"},
        {"fold_win_uncalled", "Hero: bets 450\nBob: calls 450", "Hero: bets 60\nBob: calls 60",
         "bets 60, less than the minimum raise of 100"},
        {"fold_win_uncalled", "Bob: calls 200", "Bob: raises 150 to 450", "raises by 150, less than the minimum raise of 200"},
        {"two_side_pots", "raises 700 to 1000 and is all-in", "raises 700 to 1000", "unmarked"},
        {"two_side_pots", "Bob collected 6000 from side pot-1", "Bob collected 6000 from side pot-2", "pot 1 of 6000 pays 0"},
        {"two_side_pots", "Main pot 4000. Side pot-1 6000.", "Main pot 4000. Side pot-1 5000.", "do not add up"},
        {"two_side_pots", "Bob: shows [9h 9d]", "Bob: shows [9h Kh]", "twice"},
        {"two_side_pots", "Hero: calls 300", "Hero: calls 300 and is all-in", "all-in with chips left"},
        {"split_odd_chip", "Bob collected 63 from pot", "Bob collected 64 from pot", "collected 126 of a pot of 125"},
        {"split_odd_chip", "Alice: folds\n", "", "out of turn"},
        {"human_left", "Hand cancelled\n", "", "not matched"},
        {"human_left", "Total pot 1300", "Total pot 1400", "total pot 1400 but 1300"},
        // Only the leaving seat's last fold may come out of turn.
        {"human_left", "Alice: calls 200\nBob: raises 400 to 600\nHero: folds", "Alice: calls 200\nHero: checks",
         "out of turn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture + ": " + c.from + " -> " + c.to);
        std::string text = fixture(c.fixture);
        // Only the first occurrence is replaced, so each from text must be long enough to hit the
        // intended line first. The assertion below keeps a changed fixture from turning a case
        // into an unedited text.
        const std::size_t at = text.find(c.from);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, c.from.size(), c.to);
        const std::vector<HistoryCheck> checks = checkHandHistory(text);
        ASSERT_EQ(checks.size(), 1u);
        // A substring is enough, since one edit may upset later sums and bring further problems
        // with it.
        EXPECT_NE(joined(checks[0].problems).find(c.problem), std::string::npos) << joined(checks[0].problems);
    }
}

// The counterpart of the last case above: there Hero checks out of turn and is reported, here Hero
// folds and is accepted.
TEST(HandHistoryCheckerTest, TheSeatThatLeftMayFoldOutOfTurn) {
    std::string text = fixture("human_left");
    const std::string from = "Alice: calls 200\nBob: raises 400 to 600\nHero: folds";
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, from.size(), "Alice: calls 200\nHero: folds");
    // Bob's raise to 600 was cut from the text, so the stated total must fall by the same amount:
    // 1300 - 600 = 700. The 14 is the length of the text being replaced. Without this edit the
    // checker would report the pot, hiding whether the fold was accepted.
    text.replace(text.find("Total pot 1300"), 14, "Total pot 700");
    const std::vector<HistoryCheck> checks = checkHandHistory(text);
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(joined(checks[0].problems), "");
}

// Four seats; Carol's all-in adds less than a full raise over Hero's raise: it stands, and
// Hero and Bob, who had acted, may only call it.
HandScript shortAllIn() {
    HandScript h(20, {{0, "Hero", 10000, true}, {1, "Alice", 10000}, {2, "Bob", 10000}, {3, "Carol", 350}}, 0, 1, 2);
    h.hole(0, "Ah Ad").hole(1, "3c 8s").hole(2, "Kc Qd").hole(3, "Jh Js");
    // Hero's 300 over the blind of 100 sets the raise step to 200. Carol has 350 in all, so her
    // all-in adds 50, and Hero and Bob each owe 50 more.
    h.call(3).bet(0, 300).fold(1).call(2).allIn(3).call(0).call(2);
    h.street(FLOP, "Kh 7d 2c").check(2).check(0);
    h.street(TURN, "9s").check(2).check(0);
    h.street(RIVER, "4h").check(2).check(0);
    h.shows(2, "Kc Qd").shows(0, "Ah Ad").shows(3, "Jh Js");
    // Three seats with 350 each and Alice's small blind of 50 make 1100. The three stakes are
    // equal, so there is no side pot. Alice is listed although she folded.
    h.pot(0, 1100, {0, 1, 2, 3}, {{0, 1100}});
    return h.end();
}

TEST(HandHistoryCheckerTest, AShortAllInStandsButDoesNotReopenTheRaising) {
    const std::string text = handHistoryText(recorded(shortAllIn(), 20));
    // Makes sure the writer words the all-in as a raise of 50; the cases below edit these very
    // lines.
    ASSERT_NE(text.find("Carol: raises 50 to 350 and is all-in"), std::string::npos) << text;
    const std::vector<HistoryCheck> clean = checkHandHistory(text);
    ASSERT_EQ(clean.size(), 1u);
    EXPECT_EQ(joined(clean[0].problems), "");
    struct Case {
        // A list, because one fault can need two edits. Giving Carol 500 chips while leaving the
        // all-in mark would be reported as an all-in with chips left.
        std::vector<std::pair<std::string, std::string>> edits;  // from, to
        std::string problem;
    };
    // Both forbidden raises are large enough in themselves, 600 - 350 = 250 and 650 - 350 = 300
    // against a step of 200. What is reported must therefore come from the reopening rule and not
    // from the size.
    const std::vector<Case> cases = {
        // Hero acted at 300; the total grew by 50 since, less than the step of 200.
        {{{"Hero: calls 50", "Hero: raises 250 to 600"}}, "Hero raises, but the betting was not reopened"},
        {{{"Bob: calls 50", "Bob: raises 300 to 650"}}, "Bob raises, but the betting was not reopened"},
        // The same short raise with chips behind is no all-in: too small.
        {{{"Seat 4: Carol (350 in chips)", "Seat 4: Carol (500 in chips)"},
          {"Carol: raises 50 to 350 and is all-in", "Carol: raises 50 to 350"}},
         "Carol raises by 50, less than the minimum raise of 200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        // Each case edits a fresh copy, so faults do not pile up from one case to the next.
        std::string edited = text;
        for (const auto& [from, to] : c.edits) {
            const std::size_t at = edited.find(from);
            ASSERT_NE(at, std::string::npos) << from;
            edited.replace(at, from.size(), to);
        }
        const std::vector<HistoryCheck> checks = checkHandHistory(edited);
        ASSERT_EQ(checks.size(), 1u);
        EXPECT_NE(joined(checks[0].problems).find(c.problem), std::string::npos) << joined(checks[0].problems);
    }
}

TEST(HandHistoryCheckerTest, FinalStacksThatAreNotTheGamesAreReported) {
    const std::vector<HistoryCheck> checks = checkHandHistory(fixture("two_side_pots"));
    ASSERT_EQ(checks.size(), 1u);
    HandRecord game = recorded(twoSidePots(), 2);
    // The record must agree before it is altered, so that the single problem found below can only
    // come from the added chip.
    ASSERT_TRUE(compareWithGame(checks[0], game).empty());
    game.seats[2].endStack += 1;
    const std::vector<std::string> problems = compareWithGame(checks[0], game);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("Bob ends with 6000, the game says 6001"), std::string::npos) << problems[0];
    // The stack is still one chip off, so the wrong hand number comes as a second problem: the
    // comparison goes on after its first finding.
    game.number = 3;
    EXPECT_EQ(compareWithGame(checks[0], game).size(), 2u);
}

}  // namespace
