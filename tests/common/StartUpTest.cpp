// The surface hook: the first creation sizes the view and launches the application once;
// later creations only post "event_come_to_foreground".

#include <gtest/gtest.h>

#include "StageFixture.h"
#include "common/StartUp.h"
#include "stage/services/Notifications.h"

class StartUpTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        // The launched state is static and outlives a test, so it is cleared on both sides of each
        // one.
        zq::StartUp::resetForTesting();
    }
    void TearDown() override {
        // The observer is registered under this fixture and its handler refers to locals of the
        // test, so it must not outlive the test.
        stage::Notifications::shared().removeAllObservers(this);
        zq::StartUp::resetForTesting();
        StageTest::TearDown();
    }
};

TEST_F(StartUpTest, TheFirstSurfaceLaunchesOnceAndLaterOnesBringTheEngineToTheForeground) {
    std::vector<std::pair<int, int>> launches;
    int foreground = 0;
    zq::StartUp::setLauncher([&](int w, int h) { launches.emplace_back(w, h); });
    stage::Notifications::shared().addObserver(this, zq::StartUp::kComeToForeground,
                                               [&](stage::RefCounted*) { ++foreground; });
    zq::StartUp::surfaceCreated(1280, 720);
    EXPECT_EQ(launches, (std::vector<std::pair<int, int>>{{1280, 720}}));
    EXPECT_EQ(stage::Stage::instance().getFrameSize().width, 1280.0f);
    EXPECT_EQ(foreground, 0);
    // Two more creations, at another size: launches stays at one, the foreground count goes from 0
    // to 2, and the frame keeps its width of 1280.
    zq::StartUp::surfaceCreated(640, 360);
    zq::StartUp::surfaceCreated(640, 360);
    EXPECT_EQ(launches.size(), 1u);
    EXPECT_EQ(foreground, 2);
    EXPECT_EQ(stage::Stage::instance().getFrameSize().width, 1280.0f) << "no scene or size change";
}
