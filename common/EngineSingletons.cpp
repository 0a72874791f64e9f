/*
 * Collects each engine object's address through that object's own accessor, called from code built
 * into this library, so the addresses are those this library resolves.
 */
#include "common/EngineSingletons.h"

#include "stage/base/Scheduler.h"
#include "stage/scene/Stage.h"
#include "stage/services/Notifications.h"
#include "stage/services/Store.h"

namespace zq {

EngineSingletons engineSingletonsSeenByGame() {
    EngineSingletons seen;
    seen.scheduler = &stage::Scheduler::shared();
    seen.store = &stage::Store::shared();
    seen.stage = &stage::Stage::instance();
    seen.notifications = &stage::Notifications::shared();
    return seen;
}

}  // namespace zq
