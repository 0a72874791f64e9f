/*
 * Plays sample hands into a store through the history's sink, exports them to a text file and
 * reads that file back with the checker. The result's message, its unreadable count and the hand
 * numbers in the file must all agree. A second test exports to a folder that does not exist and
 * expects a refusal that creates nothing.
 */
#include "table/HandHistoryExport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "HandCases.h"
#include "LogCapture.h"
#include "stage/headless/ScopedDataDir.h"
#include "table/HandHistoryChecker.h"
#include "table/HandHistoryWriter.h"

namespace {

using namespace historytest;
namespace fs = std::filesystem;

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(HandHistoryExportTest, TheLastHandsAreWrittenOldestFirstAndCheckClean) {
    stage::ScopedDataDir dir{"history-export-test"};
    stage::Store store;
    HandsTable table(store);
    HandHistory history(table);
    for (const NamedHand& c : namedHands()) {
        HandRecordBuilder recorder(history.sink());
        c.make().play(recorder);
    }
    // Appended straight to the table, past the recorder, so it takes number 5 and is the newest
    // row.
    table.append(HandRecord::kVersion, true, "not a hand");
    struct Case {
        std::size_t last;
        std::vector<long long> numbers;
        int unreadable;
        std::string message;
    };
    const std::string path = dir.path() + "/out.txt";
    // The limit counts stored rows, readable or not. With 2, the rows are 5 and 4, and only hand 4
    // can be written; with 3, hands 3 and 4 remain. Zero means no limit.
    const std::vector<Case> cases = {
        {0, {1, 2, 3, 4}, 1, "wrote 4 hands to " + path + "; 1 stored hand could not be read"},
        {2, {4}, 1, "wrote 1 hand to " + path + "; 1 stored hand could not be read"},
        {3, {3, 4}, 1, "wrote 2 hands to " + path + "; 1 stored hand could not be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.last);
        enginetest::LogCapture log;
        // The cases share one path, so an export must replace the file: the second case would
        // otherwise still find hands 1 to 3.
        const HandExport e = exportHandHistory(history, path, c.last);
        EXPECT_TRUE(e.written);
        EXPECT_EQ(e.unreadable, c.unreadable);
        EXPECT_EQ(e.message, c.message);
        std::vector<long long> numbers;
        for (const HistoryCheck& h : checkHandHistory(readFile(path))) {
            numbers.push_back(h.number - kHandNumberBase);
            // front() is evaluated only when the expectation fails, so it is not called on an
            // empty list.
            EXPECT_TRUE(h.problems.empty()) << h.problems.front();
        }
        EXPECT_EQ(numbers, c.numbers);
    }
}

TEST(HandHistoryExportTest, AFolderThatCannotBeWrittenSaysSoAndLeavesNoFile) {
    stage::ScopedDataDir dir{"history-export-test"};
    stage::Store store;
    HandsTable table(store);
    HandHistory history(table);
    HandRecordBuilder recorder(history.sink());
    foldWinUncalled().play(recorder);
    const std::string path = dir.path() + "/no-such-folder/out.txt";
    const HandExport e = exportHandHistory(history, path, 0);
    EXPECT_FALSE(e.written);
    // rfind from position 0 tests for a prefix. The reason after the colon comes from the system
    // and is left open.
    EXPECT_EQ(e.message.rfind("cannot write " + path + ": ", 0), 0u) << e.message;
    EXPECT_FALSE(fs::exists(dir.path() + "/no-such-folder"));
}

}  // namespace
