#include "table/RaiseTagSwitch.h"

#include <gtest/gtest.h>

#include "table/ActionButtons.h"

namespace {

using namespace poker;

// Feeds the picker's reports one by one, as the table does, carrying the tag along.
int run(RaiseTagSwitch& sw, int tag, std::initializer_list<unsigned long long> values, unsigned long long max) {
    for (unsigned long long v : values) tag = sw.onPickerValue(v, max, tag);
    return tag;
}

TEST(RaiseTagSwitch, TheMaximumGoesAllInAndLeavingItRestoresTheTag) {
    struct Case {
        const char* name;
        int startTag;
        std::initializer_list<unsigned long long> values;
        int expected;
    };
    const Case cases[] = {
        {"below the top keeps the tag", RAISE_TAG_RAISE, {50, 70}, RAISE_TAG_RAISE},
        {"the top switches to all in", RAISE_TAG_RAISE, {50, 100}, RAISE_TAG_ALL_IN},
        {"back down restores a raise", RAISE_TAG_RAISE, {100, 60}, RAISE_TAG_RAISE},
        {"back down restores a bet", RAISE_TAG_BET, {100, 60}, RAISE_TAG_BET},
        // A second report of the maximum must not store the all-in tag as the saved one.
        {"two reports of the top, then down", RAISE_TAG_RAISE, {100, 100, 60}, RAISE_TAG_RAISE},
    };
    for (const Case& c : cases) {
        RaiseTagSwitch sw;
        EXPECT_EQ(run(sw, c.startTag, c.values, 100), c.expected) << c.name;
    }
}

TEST(RaiseTagSwitch, ClearingAtANewDecisionForgetsTheSavedTag) {
    RaiseTagSwitch sw;
    int tag = run(sw, RAISE_TAG_RAISE, {100}, 100);
    ASSERT_EQ(tag, RAISE_TAG_ALL_IN);
    sw.clear();
    // The next decision offers a bet; dragging below the top must not bring back the raise.
    EXPECT_FALSE(sw.isSwitched());
    EXPECT_EQ(run(sw, RAISE_TAG_BET, {40}, 200), RAISE_TAG_BET);
}

}  // namespace
