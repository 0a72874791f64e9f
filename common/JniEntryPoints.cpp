// The entry points the Java host calls, exported from the game library. The Java classes
// live in the package net.nineseats: the host activity NineSeatsActivity, the game
// activity BaseGameActivity, the renderer StageRenderer and the helper ZQServerLib.

#include <jni.h>

#include "common/GameActivity.h"
#include "common/GameServicesSetup.h"
#include "common/JavaHost.h"
#include "common/StartUp.h"
#include "platform/gpg/AndroidSupport.h"
#include "stage/services/JavaVMHandle.h"

extern "C" {

// The VM calls this while it loads the library, before any other entry point here can run, so the
// VM handle is already stored when they do. The returned number is the JNI version the library
// asks for; the VM refuses to load a library that asks for a version it does not support.
JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    stage::JavaVMHandle::set(vm);
    return JNI_VERSION_1_4;
}

// The VM finds this function by its name, which spells package, class and method, so renaming any
// of them in Java without renaming it here ends in an UnsatisfiedLinkError at the first call. It
// may run more than once: the first call launches the application with this size, and a later one
// only announces the return to the foreground.
JNIEXPORT void JNICALL Java_net_nineseats_StageRenderer_nativeInit(JNIEnv*, jclass, jint width, jint height) {
    zq::StartUp::surfaceCreated(width, height);
}

// A jclass as second parameter marks a static native method. The class and both objects arrive as
// local references, valid only until this call returns, so keeping one for longer takes a global
// reference.
JNIEXPORT void JNICALL Java_net_nineseats_NineSeatsActivity_initServerHelper(JNIEnv* env, jclass cls, jobject activity,
                                                                           jobject facebookHelper) {
    zq::JavaHost::instance().registerHost(env, cls, activity, facebookHelper);
}

JNIEXPORT void JNICALL Java_net_nineseats_BaseGameActivity_nativeInit(JNIEnv* env, jclass cls, jobject activity) {
    zq::GameActivity::registerActivity(env, cls, activity);
}

// An instance method, so the second parameter is the receiver; it is ignored because the activity
// is passed explicitly. Creation goes through GameServicesSetup, while the later lifecycle events
// go straight to the SDK.
JNIEXPORT void JNICALL Java_net_nineseats_BaseGameActivity_nativeOnActivityCreated(JNIEnv* env, jobject,
                                                                                 jobject activity, jobject savedState) {
    zq::GameServicesSetup::onActivityCreated(env, activity, savedState);
}

// This and the following lifecycle hooks forward within the call itself, because env belongs to
// the calling thread and the activity reference ends with the call.
JNIEXPORT void JNICALL Java_net_nineseats_BaseGameActivity_nativeOnActivityStarted(JNIEnv* env, jobject,
                                                                                 jobject activity) {
    gpg::AndroidSupport::OnActivityStarted(env, activity);
}

JNIEXPORT void JNICALL Java_net_nineseats_BaseGameActivity_nativeOnActivityResumed(JNIEnv* env, jobject,
                                                                                 jobject activity) {
    gpg::AndroidSupport::OnActivityResumed(env, activity);
}

JNIEXPORT void JNICALL Java_net_nineseats_BaseGameActivity_nativeOnActivityPaused(JNIEnv* env, jobject,
                                                                                jobject activity) {
    gpg::AndroidSupport::OnActivityPaused(env, activity);
}

JNIEXPORT void JNICALL Java_net_nineseats_BaseGameActivity_nativeOnActivityStopped(JNIEnv* env, jobject,
                                                                                 jobject activity) {
    gpg::AndroidSupport::OnActivityStopped(env, activity);
}

JNIEXPORT void JNICALL Java_net_nineseats_BaseGameActivity_nativeOnActivityDestroyed(JNIEnv* env, jobject,
                                                                                   jobject activity) {
    gpg::AndroidSupport::OnActivityDestroyed(env, activity);
}

JNIEXPORT void JNICALL Java_net_nineseats_BaseGameActivity_nativeOnActivitySaveInstanceState(JNIEnv* env, jobject,
                                                                                           jobject activity,
                                                                                           jobject bundle) {
    gpg::AndroidSupport::OnActivitySaveInstanceState(env, activity, bundle);
}

// Request and result codes pass through unfiltered, so the SDK is handed each result the host
// forwards.
JNIEXPORT void JNICALL Java_net_nineseats_BaseGameActivity_nativeOnActivityResult(JNIEnv* env, jobject,
                                                                                jobject activity, jint requestCode,
                                                                                jint resultCode, jobject data) {
    gpg::AndroidSupport::OnActivityResult(env, activity, requestCode, resultCode, data);
}

// The new string is a local reference that passes to the Java caller. Plain ASCII reads the same
// in the modified UTF-8 that NewStringUTF expects.
JNIEXPORT jstring JNICALL Java_net_nineseats_BaseGameActivity_nativePlatform(JNIEnv* env, jobject) {
    return env->NewStringUTF("GOOGLE_PLAY");
}

}  // extern "C"
