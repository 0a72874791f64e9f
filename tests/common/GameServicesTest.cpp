// The game-services wrappers on the SDK stand-in: nothing before the services exist,
// replacement on re-creation (the old object going only after the new one is in place
// and after its last pending callback), sign-in news, and appendScore's sum.

#include <gtest/gtest.h>

#include <atomic>
#include <limits>
#include <mutex>
#include <thread>

#include "common/GameServicesSetup.h"
#include "common/GameServicesSlot.h"
#include "common/MainLoopPost.h"
#include "common/PlayServices.h"
#include "platform/gpg/GameServices.h"
#include "platform/gpg/TestControls.h"

namespace {

using gpg::TestControls;
using Submission = gpg::TestControls::Submission;

class GameServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        zq::GameServicesSlot::clear();
        TestControls::reset();
        // The poster captures this fixture, so it must not stay installed after the fixture is
        // gone; the one it replaces is kept for TearDown.
        previous_ = zq::setMainLoopPoster([this](const std::string& name) {
            std::lock_guard<std::mutex> lock(mutex_);
            posts_.push_back(name);
            // Once true this stays true, so a single post from the test's own thread is enough to
            // mark the whole test.
            postedOnMainThread_ = postedOnMainThread_ || std::this_thread::get_id() == mainThread_;
        });
    }
    void TearDown() override {
        // The old poster goes back first, so nothing posted during the clean-up below reaches this
        // fixture.
        zq::setMainLoopPoster(previous_);
        zq::GameServicesSlot::clear();
        TestControls::reset();
    }
    // The game activity being created; the stand-in never looks into the activity.
    void createActivity() { zq::GameServicesSetup::onActivityCreated(nullptr, fakeActivity(), nullptr); }
    // The address of a static int serves as a handle that is not null. It is no real Java object
    // and must never be passed to JNI.
    static jobject fakeActivity() {
        static int activity = 0;
        return reinterpret_cast<jobject>(&activity);
    }
    // Returns 0 when no services exist. The local shared pointer keeps the object alive while its
    // serial is read.
    int currentSerial() {
        auto services = zq::GameServicesSlot::current();
        return services ? services->serial() : 0;
    }
    // Returns a copy made under the lock, so a test can compare it while another thread may still
    // post.
    std::vector<std::string> posts() {
        std::lock_guard<std::mutex> lock(mutex_);
        return posts_;
    }

    zq::PlayServices& play = *zq::PlayServices::instance();

private:
    zq::MainLoopPoster previous_;
    std::mutex mutex_;
    std::vector<std::string> posts_;
    std::thread::id mainThread_ = std::this_thread::get_id();

protected:
    bool postedOnMainThread_ = false;
};

}  // namespace

// The wrapper counts as initialized even with no services behind it, so isInitialized does not
// tell whether a call will have any effect.
TEST_F(GameServicesTest, WrappersBeforeTheServicesExistDoNothing) {
    play.signIn();
    EXPECT_FALSE(play.isSignIn());
    EXPECT_TRUE(play.isInitialized());
    play.leaderboards.sendScore("board", 10);
    play.leaderboards.appendScore("board", 10);
    play.leaderboards.showUI();
    play.achievements.unlock("first", 1.0f);
    play.achievements.showUI();
    EXPECT_TRUE(TestControls::submissions().empty());
    EXPECT_TRUE(TestControls::unlocked().empty());
    EXPECT_EQ(TestControls::authorizationScreens(), 0);
    EXPECT_EQ(TestControls::leaderboardScreens() + TestControls::achievementScreens(), 0);
}

TEST_F(GameServicesTest, WrappersReachTheServicesOnceCreated) {
    createActivity();
    play.signIn();
    play.leaderboards.sendScore("board", 77);
    play.leaderboards.showUI();
    play.achievements.unlock("first", 0.5f);  // unlocked whole, the progress is not used
    play.achievements.showUI();
    EXPECT_EQ(TestControls::authorizationScreens(), 1);
    // The serial ties the submission to the services object now in the slot, not just to any that
    // was created.
    EXPECT_EQ(TestControls::submissions(), (std::vector<Submission>{{currentSerial(), "board", 77}}));
    EXPECT_EQ(TestControls::unlocked(), std::vector<std::string>{"first"});
    EXPECT_EQ(TestControls::leaderboardScreens(), 1);
    EXPECT_EQ(TestControls::achievementScreens(), 1);
}

TEST_F(GameServicesTest, ReCreatingTheActivityReplacesTheServicesAndDestroysTheOldAfterward) {
    createActivity();
    const int created = TestControls::servicesCreated();
    const int destroyed = TestControls::servicesDestroyed();
    // This second owner keeps the first services alive through the replacement. The destroyed
    // count can therefore rise only at the reset below, which makes the order of events visible.
    std::shared_ptr<gpg::GameServices> old = zq::GameServicesSlot::current();
    createActivity();
    EXPECT_EQ(TestControls::servicesCreated(), created + 1);
    EXPECT_NE(currentSerial(), old->serial());
    EXPECT_EQ(TestControls::servicesDestroyed(), destroyed) << "still held by a caller";
    old.reset();
    EXPECT_EQ(TestControls::servicesDestroyed(), destroyed + 1);
    EXPECT_EQ(TestControls::servicesAlive(), 1);
    EXPECT_EQ(TestControls::loadHooks(), 1) << "the SDK's load hook runs once per process";
}

// Three outcomes give two posts, because the sign-out between the sign-ins adds none.
TEST_F(GameServicesTest, SignInOutcomesArePostedFromTheSdkThreadAndSignOutPostsNothing) {
    createActivity();
    ASSERT_TRUE(TestControls::completeSignIn(true));
    EXPECT_TRUE(play.isSignIn());
    ASSERT_TRUE(TestControls::completeSignOut());
    EXPECT_FALSE(play.isSignIn());
    ASSERT_TRUE(TestControls::completeSignIn(false));
    EXPECT_EQ(posts(), (std::vector<std::string>{"EVENT_SIGNIN_OK", "EVENT_SIGNIN_ERROR"}));
    EXPECT_FALSE(postedOnMainThread_);
}

TEST_F(GameServicesTest, AppendScoreSubmitsTheCurrentScorePlusTheAmountWithinRange) {
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
    // The sum must stop at the ends of the unsigned 64-bit range. Plain addition would wrap kMax -
    // 5 plus 100 round to 94, and 50 minus 100 to a huge number. The smallest long long is a case
    // of its own because its magnitude does not fit in a long long, so it cannot simply be
    // negated.
    const struct {
        std::uint64_t current;
        long long amount;
        std::uint64_t submitted;
    } cases[] = {
        {2500, 100, 2600},
        {0, 1, 1},
        {kMax - 5, 100, kMax},
        {kMax, std::numeric_limits<long long>::max(), kMax},
        {50, -100, 0},
        {500, std::numeric_limits<long long>::min(), 0},
        {500, -200, 300},
    };
    createActivity();
    for (const auto& c : cases) {
        // Clears the submission of the previous case, so that each list holds one entry. The
        // services created before the loop stay in the slot.
        TestControls::reset();
        TestControls::setCurrentScore("chips", c.current);
        play.leaderboards.appendScore("chips", c.amount);
        EXPECT_EQ(TestControls::submissions(), (std::vector<Submission>{{currentSerial(), "chips", c.submitted}}))
            << c.current << " + " << c.amount;
    }
}

// A failed fetch leaves no current score to add to, so not even the bare 100 may be sent.
TEST_F(GameServicesTest, AppendScoreWhoseSummaryFetchFailsSubmitsNothing) {
    createActivity();
    TestControls::setCurrentScore("chips", 2500);
    TestControls::failSummaryFetch("chips");
    play.leaderboards.appendScore("chips", 100);
    EXPECT_TRUE(TestControls::submissions().empty());
}

TEST_F(GameServicesTest, APendingAppendScoreKeepsItsServicesAcrossReCreation) {
    createActivity();
    const int first = currentSerial();
    const int destroyed = TestControls::servicesDestroyed();
    TestControls::setCurrentScore("chips", 2500);
    // Holding the fetch leaves the callback pending while the activity is created again. The
    // callback then owns the first services: the score goes out under the first serial, and that
    // object is destroyed only after delivery.
    TestControls::holdFetches(true);
    play.leaderboards.appendScore("chips", 100);
    createActivity();
    EXPECT_EQ(TestControls::servicesDestroyed(), destroyed) << "freed under a pending callback";
    EXPECT_EQ(TestControls::deliverHeldFetches(), 1);
    EXPECT_EQ(TestControls::submissions(), (std::vector<Submission>{{first, "chips", 2600}}));
    EXPECT_EQ(TestControls::servicesDestroyed(), destroyed + 1);
}

TEST_F(GameServicesTest, CallsOnOneThreadSurviveReCreationOnAnother) {
    createActivity();
    TestControls::setCurrentScore("chips", 1);
    std::atomic<bool> stop{false};
    std::thread activity([&] {
        for (int i = 0; i < 50; ++i) createActivity();
        stop = true;
    });
    int calls = 0;
    // The second condition guarantees at least one call, even if the other thread finishes all its
    // re-creations before this loop begins.
    while (!stop || calls == 0) {
        play.leaderboards.appendScore("chips", 1);
        play.signIn();
        ++calls;
    }
    activity.join();
    // Each append must end in exactly one submission, whichever services object was current when
    // it was made.
    EXPECT_EQ(TestControls::submissions().size(), static_cast<std::size_t>(calls));
    EXPECT_EQ(TestControls::servicesAlive(), 1);
}
