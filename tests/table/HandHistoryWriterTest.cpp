/*
 * Checks the text made from hand records, first against hand-written fixtures and then in its
 * details. Scripts are played into records, numbered by hand and passed to handHistoryText or
 * writeHandHistoryFile, whose output must match the fixtures byte for byte. Further tests cover
 * failed writes, the cleaning of seat names and the wording of moves.
 */
#include "table/HandHistoryWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "HandCases.h"
#include "stage/headless/ScopedDataDir.h"
#include "table/HandRecordBuilder.h"

namespace {

using namespace historytest;
namespace fs = std::filesystem;

// Binary mode keeps line ends untranslated, so that the comparison is exact. A missing file reads
// as an empty string.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The record is copied out of the builder's callback and then numbered, as no store does it here.
// The script must have ended, or there is no record to dereference.
HandRecord recorded(const HandScript& script, long long number) {
    std::optional<HandRecord> out;
    HandRecordBuilder recorder([&](const HandRecord& r) { out = r; });
    script.play(recorder);
    out->number = number;
    return *out;
}

struct ExportCase {
    std::string fixture;
    HandScript (*make)();
    long long number;
};

// Built once, on the first call, and shared by the two tests that walk the fixtures in this order.
const std::vector<ExportCase>& exportCases() {
    static const std::vector<ExportCase> cases = {
        {"fold_win_uncalled", foldWinUncalled, 1},
        {"two_side_pots", twoSidePots, 2},
        {"split_odd_chip", splitOddChip, 3},
        {"human_left", humanLeft, 4},
    };
    return cases;
}

TEST(HandHistoryWriterTest, EachHandReadsAsItsHandWrittenText) {
    for (const ExportCase& c : exportCases()) {
        SCOPED_TRACE(c.fixture);
        const std::string expected = readFile(fs::path(NINESEATS_TABLE_FIXTURES) / (c.fixture + ".txt"));
        // Tells a fixture that could not be read apart from a text that differs.
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(handHistoryText(recorded(c.make(), c.number)), expected);
    }
}

TEST(HandHistoryWriterTest, AFileHoldsTheHandsWithBlankLinesBetween) {
    stage::ScopedDataDir dir{"history-writer-test"};
    std::vector<HandRecord> hands;
    std::string expected;
    for (const ExportCase& c : exportCases()) {
        hands.push_back(recorded(c.make(), c.number));
        // The separator stands between hands only, with none before the first or after the last.
        if (!expected.empty()) expected += "\n\n";
        expected += readFile(fs::path(NINESEATS_TABLE_FIXTURES) / (c.fixture + ".txt"));
    }
    // A folder of its own, so that the count of one entry below would reveal a temporary file left
    // behind.
    const std::string folder = dir.path() + "/out";
    fs::create_directory(folder);
    const std::string path = folder + "/hands.txt";
    std::string error;
    ASSERT_TRUE(writeHandHistoryFile(path, hands, error)) << error;
    EXPECT_EQ(readFile(path), expected);
    // Nothing else is left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST(HandHistoryWriterTest, AFolderThatCannotTakeTheFileLeavesNothing) {
    stage::ScopedDataDir dir{"history-writer-test"};
    const std::vector<HandRecord> hands = {recorded(foldWinUncalled(), 1)};
    const std::string root = dir.path() + "/out";
    fs::create_directory(root);
    fs::create_directory(root + "/a-folder");
    struct Case {
        std::string name;
        std::string path;
    };
    // Three ways for the path to be unusable: its parent is missing, the path itself is a
    // directory, or its parent is a regular file. That file is written in a block of its own
    // below, which closes it before the attempts start.
    const std::vector<Case> cases = {
        {"no such folder", root + "/missing/hands.txt"},
        {"a folder in the way", root + "/a-folder"},
        {"a file as the folder", root + "/a-folder-file/hands.txt"},
    };
    { std::ofstream(root + "/a-folder-file") << "x"; }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(writeHandHistoryFile(c.path, hands, error));
        EXPECT_NE(error.find("cannot write " + c.path), std::string::npos) << error;
    }
    std::vector<std::string> left;
    // Recursive, so a file left inside a-folder would be counted too.
    for (const auto& e : fs::recursive_directory_iterator(root)) left.push_back(e.path().filename().string());
    EXPECT_EQ(left.size(), 2u) << "only the folder and the file made here";
}

TEST(HandHistoryWriterTest, NamesAreMadeSafeForTheLinesTheyStartAndUnique) {
    struct Case {
        std::vector<std::string> names;
        std::vector<std::string> written;
    };
    // Colons, brackets and line breaks turn into underscores, as they would break up lines such as
    // "Bob: calls 200". Outer spaces are trimmed and bytes beyond ASCII pass unchanged. A name
    // with nothing left becomes its seat number counted from 1, so seat 0 is "Seat 1". Repeats get
    // _2, _3 and so on, since the text tells players apart by name alone.
    const std::vector<Case> cases = {
        {{"Hero", "Al: the [best]"}, {"Hero", "Al_ the _best_"}},
        {{"J\xc3\xbcrgen M\xc3\xbcller", "\xe7\x8e\x8b"}, {"J\xc3\xbcrgen M\xc3\xbcller", "\xe7\x8e\x8b"}},
        {{"", "  "}, {"Seat 1", "Seat 2"}},
        {{"Bob", "Bob", "Bob"}, {"Bob", "Bob_2", "Bob_3"}},
        {{"line\nbreak", " padded "}, {"line_break", "padded"}},
    };
    for (const Case& c : cases) {
        HandRecord h;
        for (std::size_t i = 0; i < c.names.size(); ++i) {
            SeatRecord s;
            s.seat = static_cast<int>(i);
            s.name = c.names[i];
            h.seats.push_back(s);
        }
        EXPECT_EQ(historySeatNames(h), c.written);
    }
}

TEST(HandHistoryWriterTest, MovesAreWordedByWhatTheyDidToTheRound) {
    struct Case {
        std::string name;
        std::function<void(HandScript&)> moves;
        std::string line;
    };
    // Short posts 50 of its 500 chips. Against a bet of 1000 its last 450 are a call; against the
    // big blind of 100 the same chips make a total of 500, a raise of 400. Hero's bet(0, 250)
    // takes a total too and reads as a raise of 150, because the blind already counts as a bet.
    const std::vector<Case> cases = {
        {"a short all-in call", [](HandScript& h) { h.bet(0, 1000).allIn(1); }, "Short: calls 450 and is all-in"},
        {"an all-in raise", [](HandScript& h) { h.fold(0).allIn(1); }, "Short: raises 400 to 500 and is all-in"},
        {"a raise", [](HandScript& h) { h.bet(0, 250); }, "Hero: raises 150 to 250"},
        {"a call", [](HandScript& h) { h.call(0); }, "Hero: calls 100"},
    };
    for (const Case& c : cases) {
        HandScript h(1, {{0, "Hero", 5000, true}, {1, "Short", 500}, {2, "Big", 5000}}, 0, 1, 2);
        c.moves(h);
        // end(false) closes the hand right after these moves, so no pot or winner has to be
        // scripted.
        const std::string text = handHistoryText(recorded(h.end(false), 1));
        // The newlines on both sides demand a whole line; "Hero: calls 100" would otherwise also
        // match a call of 1000.
        EXPECT_NE(text.find("\n" + c.line + "\n"), std::string::npos) << c.name << "\n" << text;
    }
}

}  // namespace
