/*
 * Collects hand records in memory, writes them out as text and then tests the file just written.
 * finish() reads the text back from the disk, so the check covers the written form as well as the
 * play: hand i of the file is held against record i in memory.
 */
#include "SimHistory.h"

#include <fstream>
#include <iterator>
#include <utility>

#include "table/HandHistoryChecker.h"
#include "table/HandHistoryWriter.h"

namespace sim {
namespace {

// Problems printed before the rest are only counted.
constexpr std::size_t kProblemsShown = 20;

}  // namespace

// The callback holds this object's address, so the object must not be copied or moved while events
// still arrive.
SimHistory::SimHistory(std::string path)
    : path_(std::move(path)), builder_([this](const poker::HandRecord& r) {
          hands_.push_back(r);
          // No store numbers the self-play's hands: they count from 1 as the session does.
          hands_.back().number = r.sessionHand;
      }) {}

bool SimHistory::finish(std::string& report) {
    builder_.cutOff();
    std::string error;
    if (!poker::writeHandHistoryFile(path_, hands_, error)) {
        report = "history: " + error;
        return false;
    }
    std::ifstream in(path_, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::vector<poker::HistoryCheck> checks = poker::checkHandHistory(text);
    std::vector<std::string> problems;
    if (checks.size() != hands_.size())
        problems.push_back(std::to_string(checks.size()) + " hands read back of " + std::to_string(hands_.size()));
    // Hands are matched by position, so the loop stops at the end of the shorter list; a
    // difference in length has already been noted as a problem.
    for (std::size_t i = 0; i < checks.size() && i < hands_.size(); ++i) {
        for (const std::string& p : checks[i].problems)
            problems.push_back("hand #" + std::to_string(checks[i].number) + ": " + p);
        for (const std::string& p : poker::compareWithGame(checks[i], hands_[i])) problems.push_back(p);
    }
    report = "history: " + std::to_string(hands_.size()) + " hands written to " + path_ + ", read back and checked: " +
             std::to_string(problems.size()) + " problems";
    for (std::size_t i = 0; i < problems.size() && i < kProblemsShown; ++i) report += "\n  " + problems[i];
    return problems.empty();
}

}  // namespace sim
