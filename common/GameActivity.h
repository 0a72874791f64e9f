#pragma once
// The game activity (BaseGameActivity) as registered by nativeInit: its class and object,
// for callActivityVoidMethod, the ads classes and the game-services availability check.
// Registering again replaces (and frees) the earlier references.

#include <jni.h>

namespace zq {

class JavaTarget;

class GameActivity {
public:
    GameActivity() = delete;

    static void registerActivity(JNIEnv* env, jclass activityClass, jobject activity);
    static void unregister(JNIEnv* env);
    static const JavaTarget& target();
};

// Calls a method of the game activity: "()V", "(Ljava/lang/String;)V" or "(Z)V". Nothing
// happens before nativeInit, without a JNI environment, or when the method is missing.
void callActivityVoidMethod(const char* method);
void callActivityVoidMethod(const char* method, const char* text);
void callActivityVoidMethod(const char* method, bool flag);
// Calls a "()Z" method of the game activity; false when the call cannot be made.
bool callActivityBooleanMethod(const char* method);

}  // namespace zq
