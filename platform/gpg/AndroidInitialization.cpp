/*
 * Counts load-hook calls under the shared lock; the VM pointer is ignored.
 */
#include "platform/gpg/AndroidInitialization.h"

#include "platform/gpg/StandInState.h"

namespace gpg {

void AndroidInitialization::JNI_OnLoad(JavaVM*) {
    std::lock_guard<std::mutex> lock(standIn().mutex);
    ++standIn().loadHooks;
}

}  // namespace gpg
