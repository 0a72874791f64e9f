/*
 * Tests how JavaVMHandle finds the JNI environment of the calling thread, using a fake VM built
 * from three functions. The fake keeps one attached flag per thread and global attach and detach
 * counters, which SetUp resets. Tests hand the fake to JavaVMHandle::set, ask for environments
 * from the test thread or a worker, and then compare the counters.
 */
#include "stage/services/JavaVMHandle.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

// A stand-in VM: knows which threads are attached and counts attach and detach calls.
// The environment it hands out is a dummy that is never dereferenced.
std::atomic<int> g_attaches{0};
std::atomic<int> g_detaches{0};
// A new thread starts with its own copy set to false, so a worker begins unattached whatever the
// test thread has set.
thread_local bool t_attached = false;
JNIEnv_ g_fakeEnv{};

jint JNICALL fakeGetEnv(JavaVM*, void** env, jint version) {
    // The version is checked before the attachment, so an unattached thread asking for an
    // unsupported version hears JNI_EVERSION, not JNI_EDETACHED.
    if (version != JNI_VERSION_1_6 && version != JNI_VERSION_1_4) return JNI_EVERSION;
    if (!t_attached) return JNI_EDETACHED;
    *env = &g_fakeEnv;
    return JNI_OK;
}

jint JNICALL fakeAttach(JavaVM*, void** env, void*) {
    ++g_attaches;
    t_attached = true;
    *env = &g_fakeEnv;
    return JNI_OK;
}

jint JNICALL fakeDetach(JavaVM*) {
    ++g_detaches;
    t_attached = false;
    return JNI_OK;
}

JNIInvokeInterface_ makeInterface() {
    // Entries not filled in below stay null, so the code under test can call just these three.
    JNIInvokeInterface_ f{};
    f.GetEnv = fakeGetEnv;
    f.AttachCurrentThread = fakeAttach;
    f.DetachCurrentThread = fakeDetach;
    return f;
}

const JNIInvokeInterface_ g_interface = makeInterface();
JavaVM g_fakeVm{&g_interface};

class JavaVMHandleTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_attaches = 0;
        g_detaches = 0;
        t_attached = true;  // the thread that loaded the library is the VM's own
    }
    // The handle is shared state; clearing it keeps the fake VM from reaching the next test.
    void TearDown() override { stage::JavaVMHandle::set(nullptr); }
};

TEST_F(JavaVMHandleTest, WithoutAVmEveryLookupIsNull) {
    stage::JavaVMHandle::set(nullptr);
    EXPECT_EQ(stage::JavaVMHandle::get(), nullptr);
    EXPECT_EQ(stage::JavaVMHandle::env(), nullptr);
    EXPECT_EQ(stage::JavaVMHandle::attachedEnv(), nullptr);
}

TEST_F(JavaVMHandleTest, AttachedThreadGetsItsEnvironmentWithoutAttaching) {
    stage::JavaVMHandle::set(&g_fakeVm);
    EXPECT_EQ(stage::JavaVMHandle::get(), &g_fakeVm);
    EXPECT_EQ(stage::JavaVMHandle::env(), &g_fakeEnv);
    EXPECT_EQ(stage::JavaVMHandle::attachedEnv(), &g_fakeEnv);
    EXPECT_EQ(g_attaches, 0);
}

TEST_F(JavaVMHandleTest, OtherThreadIsAttachedOnceAndDetachedWhenItEnds) {
    stage::JavaVMHandle::set(&g_fakeVm);
    // Starts non-null, so the null checked below must have been written by the worker.
    JNIEnv* before = &g_fakeEnv;
    JNIEnv* first = nullptr;
    JNIEnv* second = nullptr;
    std::thread worker([&] {
        before = stage::JavaVMHandle::attachedEnv();
        first = stage::JavaVMHandle::env();
        second = stage::JavaVMHandle::env();
    });
    // The detach is expected as the thread ends, so the counters may be read only after the join.
    worker.join();
    EXPECT_EQ(before, nullptr) << "attachedEnv must not attach";
    EXPECT_EQ(first, &g_fakeEnv);
    EXPECT_EQ(second, &g_fakeEnv);
    EXPECT_EQ(g_attaches, 1);
    EXPECT_EQ(g_detaches, 1);
}

TEST_F(JavaVMHandleTest, UnsupportedVersionGivesNullWithoutAttaching) {
    stage::JavaVMHandle::set(&g_fakeVm);
    // Runs on a fresh, unattached thread: attaching on just any GetEnv error would raise the
    // attach count here.
    std::thread worker([] { EXPECT_EQ(stage::JavaVMHandle::env(JNI_VERSION_1_8), nullptr); });
    worker.join();
    EXPECT_EQ(g_attaches, 0);
}

}  // namespace
