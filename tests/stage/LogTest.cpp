/*
 * Checks that a replaced log sink receives plain, formatted and error lines with their priority.
 */
#include "stage/base/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Captured {
    stage::LogPriority priority;
    std::string tag;
    std::string line;
};

TEST(Log, SinkCapturesEngineAndErrorLines) {
    std::vector<Captured> lines;
    auto previous = stage::setLogSink([&](stage::LogPriority p, const std::string& tag, const std::string& line) {
        lines.push_back({p, tag, line});
    });
    stage::log("destroy game");
    stage::log("pot %lld, players: %s", 120LL, "0, 3, ");
    STAGE_LOG_ERROR_AT("Classes/engine/Game");
    // The sink refers to the local vector, so it must be replaced before that goes out of scope.
    stage::setLogSink(std::move(previous));

    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].priority, stage::LogPriority::Info);
    EXPECT_EQ(lines[0].line, "destroy game");
    EXPECT_EQ(lines[1].line, "pot 120, players: 0, 3, ");
    EXPECT_EQ(lines[2].priority, stage::LogPriority::Error);
    // TestBody is the method GoogleTest generates for a test; the prefix match leaves the line
    // number open.
    EXPECT_EQ(lines[2].line.rfind("Classes/engine/Game function:TestBody line:", 0), 0u) << lines[2].line;
}

}  // namespace
