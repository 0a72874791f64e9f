/*
 * Turns each forwarded activity event into a short text and appends it, in call order, to the
 * shared life-cycle list through one locked helper. The JNI environment, the activity and the
 * bundles are not looked at, so null will do for them.
 */
#include "platform/gpg/AndroidSupport.h"

#include <string>

#include "platform/gpg/StandInState.h"

namespace gpg {
namespace {

void record(std::string event) {
    std::lock_guard<std::mutex> lock(standIn().mutex);
    standIn().lifecycle.push_back(std::move(event));
}

}  // namespace

void AndroidSupport::OnActivityCreated(JNIEnv*, jobject, jobject) { record("created"); }
void AndroidSupport::OnActivityStarted(JNIEnv*, jobject) { record("started"); }
void AndroidSupport::OnActivityResumed(JNIEnv*, jobject) { record("resumed"); }
void AndroidSupport::OnActivityPaused(JNIEnv*, jobject) { record("paused"); }
void AndroidSupport::OnActivityStopped(JNIEnv*, jobject) { record("stopped"); }
void AndroidSupport::OnActivityDestroyed(JNIEnv*, jobject) { record("destroyed"); }
void AndroidSupport::OnActivitySaveInstanceState(JNIEnv*, jobject, jobject) { record("saveInstanceState"); }
void AndroidSupport::OnActivityResult(JNIEnv*, jobject, jint requestCode, jint resultCode, jobject) {
    // Request 7 with result -1 is stored as "result 7 -1".
    record("result " + std::to_string(requestCode) + " " + std::to_string(resultCode));
}

}  // namespace gpg
