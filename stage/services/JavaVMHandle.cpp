/*
 * Keeps one process-wide VM pointer and turns it into a JNI environment for whichever thread asks.
 * Both lookups first ask the VM about the calling thread; `env` also attaches an unknown one and
 * leaves the detaching to a thread-local object's destructor.
 */
#include "stage/services/JavaVMHandle.h"

#include <atomic>

#include "stage/base/Log.h"

namespace stage {
namespace {

std::atomic<JavaVM*> g_vm{nullptr};

// Detaches the thread at its end when `env` attached it; a thread left attached keeps
// the VM from shutting down.
class ThreadAttachment {
public:
    ~ThreadAttachment() {
        if (vm_) vm_->DetachCurrentThread();
    }
    void attachedTo(JavaVM* vm) { vm_ = vm; }

private:
    JavaVM* vm_ = nullptr;
};

thread_local ThreadAttachment t_attachment;

}  // namespace

void JavaVMHandle::set(JavaVM* vm) { g_vm.store(vm, std::memory_order_release); }

JavaVM* JavaVMHandle::get() { return g_vm.load(std::memory_order_acquire); }

JNIEnv* JavaVMHandle::attachedEnv(jint version) {
    JavaVM* vm = get();
    if (!vm) return nullptr;
    void* env = nullptr;
    if (vm->GetEnv(&env, version) != JNI_OK) return nullptr;
    return static_cast<JNIEnv*>(env);
}

JNIEnv* JavaVMHandle::env(jint version) {
    JavaVM* vm = get();
    if (!vm) return nullptr;
    void* env = nullptr;
    // GetEnv tells a thread that is not attached (JNI_EDETACHED) from other failures such as an
    // unsupported version; only the first is answered by attaching.
    const jint rc = vm->GetEnv(&env, version);
    if (rc == JNI_OK) return static_cast<JNIEnv*>(env);
    if (rc != JNI_EDETACHED) {
        log("JavaVMHandle: GetEnv failed (%d)", static_cast<int>(rc));
        return nullptr;
    }
    JavaVMAttachArgs args{version, nullptr, nullptr};
    JNIEnv* attached = nullptr;
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&attached), &args) != JNI_OK || !attached) {
        log("JavaVMHandle: cannot attach the thread to the Java VM");
        return nullptr;
    }
    // Reached only when this call did the attaching, so a thread found already attached is not
    // registered for detaching.
    t_attachment.attachedTo(vm);
    return attached;
}

}  // namespace stage
