/*
 * Keeps one process-wide JavaTarget for the activity and builds a short-lived JavaCall on it for
 * each request. Each helper's JNI signature must match its Java method exactly, parameters and
 * return type included, or the look-up fails.
 */
#include "common/GameActivity.h"

#include "common/JavaCall.h"
#include "common/JavaTarget.h"

namespace zq {
namespace {

JavaTarget& gameActivity() {
    static JavaTarget target;
    return target;
}

}  // namespace

void GameActivity::registerActivity(JNIEnv* env, jclass activityClass, jobject activity) {
    gameActivity().set(env, activityClass, activity);
}

void GameActivity::unregister(JNIEnv* env) { gameActivity().clear(env); }

const JavaTarget& GameActivity::target() { return gameActivity(); }

void callActivityVoidMethod(const char* method) {
    if (!method) return;
    JavaCall call(gameActivity(), JavaCall::Kind::Instance, method, "()V");
    call.callVoid();
}

void callActivityVoidMethod(const char* method, const char* text) {
    if (!method) return;
    JavaCall call(gameActivity(), JavaCall::Kind::Instance, method, "(Ljava/lang/String;)V");
    // A null text is sent as an empty Java string, since a string_view cannot be built from a null
    // pointer.
    jstring javaText = call.string(text ? text : "");
    // If the string could not be made, the call is already marked failed and callVoid skips it.
    call.callVoid({JavaCall::object(javaText)});
}

void callActivityVoidMethod(const char* method, bool flag) {
    if (!method) return;
    JavaCall call(gameActivity(), JavaCall::Kind::Instance, method, "(Z)V");
    call.callVoid({JavaCall::boolean(flag)});
}

bool callActivityBooleanMethod(const char* method) {
    if (!method) return false;
    JavaCall call(gameActivity(), JavaCall::Kind::Instance, method, "()Z");
    return call.callBoolean();
}

}  // namespace zq
