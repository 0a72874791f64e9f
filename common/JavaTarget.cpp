/*
 * Swaps a pair of JNI global references under a mutex and hands out local copies of them. set
 * creates the new pair before taking the lock and deletes the old pair after releasing it, so the
 * lock covers just the exchange.
 */
#include "common/JavaTarget.h"

#include <atomic>

namespace zq {
namespace {

std::atomic<long> g_liveGlobalRefs{0};

jobject newGlobal(JNIEnv* env, jobject local) {
    if (!local) return nullptr;
    jobject global = env->NewGlobalRef(local);
    // Counted only when a reference was really made, to balance the decrement in deleteGlobal.
    if (global) g_liveGlobalRefs.fetch_add(1);
    return global;
}

void deleteGlobal(JNIEnv* env, jobject global) {
    if (!global) return;
    env->DeleteGlobalRef(global);
    g_liveGlobalRefs.fetch_sub(1);
}

}  // namespace

void JavaTarget::set(JNIEnv* env, jclass cls, jobject object) {
    if (!env) return;
    jobject newClass = newGlobal(env, cls);
    jobject newObject = newGlobal(env, object);
    jobject oldClass = nullptr;
    jobject oldObject = nullptr;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        oldClass = class_;
        oldObject = object_;
        class_ = static_cast<jclass>(newClass);
        object_ = newObject;
    }
    // A call under way works with its own local references, so the old ones can go now.
    deleteGlobal(env, oldClass);
    deleteGlobal(env, oldObject);
}

bool JavaTarget::hasClass() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return class_ != nullptr;
}

bool JavaTarget::localRefs(JNIEnv* env, jclass& cls, jobject& object, bool needObject) const {
    // Copying under the lock stops set from deleting a global reference between its being read
    // here and NewLocalRef using it.
    std::lock_guard<std::mutex> lock(mutex_);
    if (!class_ || (needObject && !object_)) return false;
    cls = static_cast<jclass>(env->NewLocalRef(class_));
    object = object_ ? env->NewLocalRef(object_) : nullptr;
    // NewLocalRef can itself return null, for instance when memory runs out.
    return cls && (!needObject || object);
}

long JavaTarget::liveGlobalRefs() { return g_liveGlobalRefs.load(); }

}  // namespace zq
