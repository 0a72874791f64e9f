// The desktop's foreground: shown and focused, each change of the two reported once.

#include <gtest/gtest.h>

#include <vector>

#include "nineseats/ForegroundTracker.h"

namespace {

TEST(ForegroundTrackerTest, ReportsEachChangeOfMinimisedOrUnfocusedOnce) {
    std::vector<bool> told;
    desktop::ForegroundTracker tracker([&](bool foreground) { told.push_back(foreground); });
    EXPECT_TRUE(tracker.isForeground());
    const struct {
        bool minimise;  // else focus
        bool value;
        std::vector<bool> expected;
    } steps[] = {
        {false, false, {false}},                     // focus lost: background
        {true, true, {false}},                       // then minimised: already there
        {false, true, {false}},                      // focus back while minimised: still background
        {true, false, {false, true}},                // shown again: foreground
        {true, true, {false, true, false}},          // minimised
        {true, false, {false, true, false, true}},   // shown
        {false, true, {false, true, false, true}},   // focus gained twice: nothing
    };
    for (const auto& s : steps) {
        if (s.minimise) {
            tracker.setMinimised(s.value);
        } else {
            tracker.setFocused(s.value);
        }
        EXPECT_EQ(told, s.expected);
    }
}

}  // namespace
