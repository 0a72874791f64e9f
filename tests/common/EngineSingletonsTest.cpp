// The program and the game library share one engine: the scheduler, store, Stage and
// notification centre the library sees are the ones this test program sees.

#include <gtest/gtest.h>

#include "common/EngineSingletons.h"
#include "stage/base/Scheduler.h"
#include "stage/scene/Stage.h"
#include "stage/services/Notifications.h"
#include "stage/services/Store.h"

TEST(EngineSingletonsTest, TheGameLibraryAndTheProgramSeeOneEngine) {
    const zq::EngineSingletons seen = zq::engineSingletonsSeenByGame();
    EXPECT_EQ(seen.scheduler, &stage::Scheduler::shared());
    EXPECT_EQ(seen.store, &stage::Store::shared());
    EXPECT_EQ(seen.stage, &stage::Stage::instance());
    EXPECT_EQ(seen.notifications, &stage::Notifications::shared());
}
