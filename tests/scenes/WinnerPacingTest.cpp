/*
 * Checks the timing of a queue of steps by driving it in frames of 1/60 s and counting them until
 * a step comes due. schedule() takes a hand's records and puts the next deal behind them; update()
 * then gives out one step per full wait, counted anew from the step before. skip() ends just the
 * current wait, while hurry() sets a shorter delay that lasts until the hand's deal step is out.
 * Counts are compared with a tolerance of one, since 1/60 has no exact float and the sum may cross
 * the delay a frame early or late.
 */
#include "scenes/WinnerPacing.h"

#include <gtest/gtest.h>

namespace {

using poker::WinnerData;
using poker::WinnerPacing;

std::vector<std::unique_ptr<WinnerData>> records(int n) {
    std::vector<std::unique_ptr<WinnerData>> out;
    for (int i = 0; i < n; ++i) {
        out.push_back(std::make_unique<WinnerData>());
        // The pot doubles as a serial number, so a test can tell which record came out: the first
        // has pot 0.
        out.back()->pot = i;
    }
    return out;
}

// Steps 1/60 s frames until something is due; returns the frame count (1-based) and the step.
std::pair<int, WinnerPacing::Step> runUntilDue(WinnerPacing& pacing, int limit = 100000) {
    for (int frame = 1; frame <= limit; ++frame) {
        if (auto step = pacing.update(1.0f / 60.0f)) return {frame, std::move(*step)};
    }
    // A queue that never yields ends here as frame -1, which misses the expected counts instead of
    // looping forever.
    return {-1, WinnerPacing::Step{}};
}

TEST(WinnerPacing, AnnouncementsComeOneDelayApartThenTheNextDeal) {
    WinnerPacing pacing(5.0f);
    pacing.schedule(records(2));
    ASSERT_EQ(pacing.pending(), 3u);
    auto [f1, s1] = runUntilDue(pacing);
    EXPECT_NEAR(f1, 300, 1);
    ASSERT_TRUE(s1.record);
    EXPECT_EQ(s1.record->pot, 0);
    EXPECT_FALSE(s1.record->last);
    auto [f2, s2] = runUntilDue(pacing);
    EXPECT_NEAR(f2, 300, 1);
    ASSERT_TRUE(s2.record);
    EXPECT_TRUE(s2.record->last) << "the showdown's last record is marked";
    auto [f3, s3] = runUntilDue(pacing);
    EXPECT_NEAR(f3, 300, 1);
    EXPECT_TRUE(s3.nextDeal);
    EXPECT_FALSE(s3.record);
    EXPECT_FALSE(pacing.isWaiting());
    EXPECT_FALSE(pacing.update(10.0f)) << "nothing after the queue is empty";
}

TEST(WinnerPacing, ATouchShowsTheNextStepInTheNextFrame) {
    WinnerPacing pacing(5.0f);
    pacing.schedule(records(1));
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(pacing.update(1.0f / 60.0f));
    pacing.skip();
    auto step = pacing.update(1.0f / 60.0f);
    ASSERT_TRUE(step);
    EXPECT_TRUE(step->record);
    auto [frames, next] = runUntilDue(pacing);
    EXPECT_NEAR(frames, 300, 1) << "a skip cuts only the wait it was made in";
    EXPECT_TRUE(next.nextDeal);
}

TEST(WinnerPacing, NoRecordsQueuesOnlyTheDealAndASkipOnAnEmptyQueueIsForgotten) {
    WinnerPacing pacing(5.0f);
    pacing.skip();
    pacing.schedule({});
    EXPECT_FALSE(pacing.update(1.0f / 60.0f)) << "the skip before the showdown does not count";
    auto [frames, step] = runUntilDue(pacing);
    // 5 s are 300 frames; one went to the update() above that had to give nothing, so 299 remain.
    EXPECT_NEAR(frames, 299, 1);
    EXPECT_TRUE(step.nextDeal);
}

TEST(WinnerPacing, ClearFreesWaitingRecords) {
    WinnerPacing pacing(5.0f);
    pacing.schedule(records(3));
    pacing.clear();
    EXPECT_FALSE(pacing.isWaiting());
    // 100 s is twenty times the delay, so a step still queued would come due in this single call.
    EXPECT_FALSE(pacing.update(100.0f));
}

TEST(WinnerPacing, AHurriedHandShowsItsStepsAtOnceThenAtTheShortDelayAndTheNextHandPacesAsBefore) {
    struct Case {
        const char* name;
        bool hurryBeforeTheHandEnds;  // the skip came while the hand was still played
        int framesBeforeHurry;        // of the normal wait, when hurried after the schedule
    };
    const std::vector<Case> cases = {
        {"skipped during the hand", true, 0},
        {"skipped during the first wait", false, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WinnerPacing pacing(5.0f);
        if (c.hurryBeforeTheHandEnds) pacing.hurry(1.0f);
        pacing.schedule(records(2));
        // In the second case 120 frames, 2 s of the 5 s wait, go by first; hurry() must then drop
        // the remaining 3 s.
        for (int i = 0; i < c.framesBeforeHurry; ++i) ASSERT_FALSE(pacing.update(1.0f / 60.0f));
        if (!c.hurryBeforeTheHandEnds) pacing.hurry(1.0f);
        EXPECT_TRUE(pacing.isHurried());
        auto [f1, s1] = runUntilDue(pacing);
        EXPECT_EQ(f1, 1) << "the first announcement at once";
        EXPECT_TRUE(s1.record);
        auto [f2, s2] = runUntilDue(pacing);
        EXPECT_NEAR(f2, 60, 1);
        EXPECT_TRUE(s2.record);
        auto [f3, s3] = runUntilDue(pacing);
        EXPECT_NEAR(f3, 60, 1);
        EXPECT_TRUE(s3.nextDeal);
        EXPECT_FALSE(pacing.isHurried()) << "the hurry ends with its hand";
        // The next hand's announcements come at the normal pace.
        pacing.schedule(records(1));
        auto [f4, s4] = runUntilDue(pacing);
        EXPECT_NEAR(f4, 300, 1);
        EXPECT_TRUE(s4.record);
    }
}

}  // namespace
