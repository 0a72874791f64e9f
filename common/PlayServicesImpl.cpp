/*
 * Answers sign-in calls from the services in the slot, looked up afresh each time, and
 * availability from a boolean method of the Java activity.
 */
#include "common/PlayServicesImpl.h"

#include "common/GameActivity.h"
#include "common/GameServicesSlot.h"
#include "platform/gpg/GameServices.h"

namespace zq {

void PlayServicesImpl::signIn() {
    if (auto services = GameServicesSlot::current()) services->StartAuthorizationUI();
}

bool PlayServicesImpl::isSignIn() const {
    auto services = GameServicesSlot::current();
    return services && services->IsAuthorized();
}

bool PlayServicesImpl::isAvailable() const { return callActivityBooleanMethod("isPlayServicesAvailable"); }

}  // namespace zq
