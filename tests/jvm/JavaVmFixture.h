#pragma once
// A real Java VM for the bridge's tests, made once per process with -Xcheck:jni, the
// stand-in host classes on its class path and the game library loaded into it (so its
// JNI_OnLoad ran and the native methods bind). Plus helpers to call the stand-ins and read
// what they recorded.

#include <gtest/gtest.h>
#include <jni.h>

#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "common/GameActivity.h"
#include "common/JavaHost.h"
#include "common/ZQServerHelper.h"
#include "stage/services/JavaVMHandle.h"

namespace jvmtest {

inline JavaVM* vm() {
    static JavaVM* created = [] {
        std::string classPath = std::string("-Djava.class.path=") + NINESEATS_JAVA_CLASSES;
        JavaVMOption options[3];
        options[0].optionString = const_cast<char*>(classPath.c_str());
        options[1].optionString = const_cast<char*>("-Xcheck:jni");
        // Signals stay with the test process (gtest's death handling, sanitizers).
        options[2].optionString = const_cast<char*>("-Xrs");
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = 3;
        args.options = options;
        args.ignoreUnrecognized = JNI_FALSE;
        JavaVM* made = nullptr;
        JNIEnv* env = nullptr;
        if (JNI_CreateJavaVM(&made, reinterpret_cast<void**>(&env), &args) != JNI_OK) return static_cast<JavaVM*>(nullptr);
        jclass harness = env->FindClass("net/nineseats/Harness");
        jmethodID load = env->GetStaticMethodID(harness, "load", "(Ljava/lang/String;)V");
        jstring path = env->NewStringUTF(NINESEATS_GAME_LIBRARY);
        env->CallStaticVoidMethod(harness, load, path);
        if (env->ExceptionCheck()) {
            env->ExceptionDescribe();
            env->ExceptionClear();
        }
        env->DeleteLocalRef(path);
        env->DeleteLocalRef(harness);
        return made;
    }();
    return created;
}

inline JNIEnv* env() {
    void* e = nullptr;
    return vm() && vm()->GetEnv(&e, JNI_VERSION_1_6) == JNI_OK ? static_cast<JNIEnv*>(e) : nullptr;
}

// Calls a static void method of a stand-in class, failing the test on an exception.
inline void callStatic(const char* cls, const char* method, const char* signature, jobject arg = nullptr) {
    JNIEnv* e = env();
    jclass c = e->FindClass(cls);
    ASSERT_NE(c, nullptr) << cls;
    jmethodID m = e->GetStaticMethodID(c, method, signature);
    ASSERT_NE(m, nullptr) << method;
    e->CallStaticVoidMethod(c, m, arg);
    const bool threw = e->ExceptionCheck();
    if (threw) {
        e->ExceptionDescribe();
        e->ExceptionClear();
    }
    e->DeleteLocalRef(c);
    EXPECT_FALSE(threw) << cls << "." << method;
}

// A new object of a stand-in class (a local reference).
inline jobject newObject(const char* cls) {
    JNIEnv* e = env();
    jclass c = e->FindClass(cls);
    jobject o = e->NewObject(c, e->GetMethodID(c, "<init>", "()V"));
    e->DeleteLocalRef(c);
    return o;
}

// The calls the stand-ins recorded since the last drain, read as Java's own UTF-8.
inline std::vector<std::string> drain() {
    JNIEnv* e = env();
    jclass c = e->FindClass("net/nineseats/Recorder");
    auto bytes = static_cast<jbyteArray>(e->CallStaticObjectMethod(c, e->GetStaticMethodID(c, "drain", "()[B")));
    if (e->ExceptionCheck() || !bytes) {
        e->ExceptionClear();
        ADD_FAILURE() << "Recorder.drain failed";
        return {};
    }
    std::string joined(static_cast<std::size_t>(e->GetArrayLength(bytes)), '\0');
    e->GetByteArrayRegion(bytes, 0, static_cast<jsize>(joined.size()), reinterpret_cast<jbyte*>(joined.data()));
    e->DeleteLocalRef(bytes);
    e->DeleteLocalRef(c);
    std::vector<std::string> lines;
    if (joined.empty()) return lines;
    std::stringstream in(joined);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace jvmtest

// Each test starts with nothing registered and no desktop host.
class JavaBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(jvmtest::vm(), nullptr) << "the Java VM could not be created";
        ASSERT_EQ(stage::JavaVMHandle::get(), jvmtest::vm()) << "JNI_OnLoad did not hand the VM over";
        zq::ZQServerHelper::setDesktopHost(nullptr);
        zq::JavaHost::instance().unregister(jvmtest::env());
        zq::GameActivity::unregister(jvmtest::env());
        jvmtest::drain();
    }
    void TearDown() override {
        zq::JavaHost::instance().unregister(jvmtest::env());
        zq::GameActivity::unregister(jvmtest::env());
    }
    static void registerHost() {
        jobject activity = jvmtest::newObject("net/nineseats/NineSeatsActivity");
        jvmtest::callStatic("net/nineseats/NineSeatsActivity", "register", "(Lnet/nineseats/NineSeatsActivity;)V", activity);
        jvmtest::env()->DeleteLocalRef(activity);
    }
    // Registers a new game activity and keeps a local reference to it for the test.
    jobject registerGameActivity() {
        jobject activity = jvmtest::newObject("net/nineseats/BaseGameActivity");
        jvmtest::callStatic("net/nineseats/BaseGameActivity", "register", "(Lnet/nineseats/BaseGameActivity;)V", activity);
        return activity;
    }
};
