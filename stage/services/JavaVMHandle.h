#pragma once
// The Java VM the library runs in, as the engine keeps it: handed over once by the
// library-load hook (JNI_OnLoad) and read later by the bridge to the Java host, from any
// thread. On desktop without a JVM it stays unset and every lookup answers null.

#include <jni.h>

namespace stage {

class JavaVMHandle {
public:
    // The JNI version the bridge asks for.
    static constexpr jint kVersion = JNI_VERSION_1_6;

    JavaVMHandle() = delete;

    // Called by the library-load hook; null forgets the VM (tests).
    static void set(JavaVM* vm);
    static JavaVM* get();

    // The calling thread's JNI environment. A thread the VM does not know yet is attached
    // (and detached again when the thread ends). Null when there is no VM, the version is
    // not supported, or attaching fails (one log line).
    static JNIEnv* env(jint version = kVersion);
    // As `env`, but never attaches: null for a thread the VM does not know.
    static JNIEnv* attachedEnv(jint version = kVersion);
};

}  // namespace stage
