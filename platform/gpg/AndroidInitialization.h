#pragma once
// The SDK's own load hook: it keeps the Java VM. Meant to run once per process (the
// stand-in counts the runs).

#include <jni.h>

namespace gpg {

class AndroidInitialization {
public:
    AndroidInitialization() = delete;
    static void JNI_OnLoad(JavaVM* vm);
};

}  // namespace gpg
