#pragma once
// The activity's life-cycle events, forwarded to the SDK with the JNI environment and
// the activity (the stand-in records each event's name).

#include <jni.h>

namespace gpg {

class AndroidSupport {
public:
    AndroidSupport() = delete;

    static void OnActivityCreated(JNIEnv* env, jobject activity, jobject savedState);
    static void OnActivityStarted(JNIEnv* env, jobject activity);
    static void OnActivityResumed(JNIEnv* env, jobject activity);
    static void OnActivityPaused(JNIEnv* env, jobject activity);
    static void OnActivityStopped(JNIEnv* env, jobject activity);
    static void OnActivityDestroyed(JNIEnv* env, jobject activity);
    static void OnActivitySaveInstanceState(JNIEnv* env, jobject activity, jobject bundle);
    static void OnActivityResult(JNIEnv* env, jobject activity, jint requestCode, jint resultCode, jobject data);
};

}  // namespace gpg
