#pragma once
// A Java class and object the library calls, held as JNI global references. The host
// registers them on its UI thread while calls arrive on the main thread, so one mutex
// guards the pair: a call takes its own local references under it and works with those,
// and registering again deletes the old global references instead of leaking them.
//
// liveGlobalRefs() counts the global references every JavaTarget holds, so a test can
// see that re-registration leaks none.

#include <jni.h>

#include <mutex>

namespace zq {

class JavaTarget {
public:
    JavaTarget() = default;
    JavaTarget(const JavaTarget&) = delete;
    JavaTarget& operator=(const JavaTarget&) = delete;

    // Holds new global references to `cls` and `object` (either may be null) in place of
    // the old ones, which are deleted.
    void set(JNIEnv* env, jclass cls, jobject object);
    void clear(JNIEnv* env) { set(env, nullptr, nullptr); }
    bool hasClass() const;

    // New local references (in env's current frame) to the class and the object. False,
    // and nothing made, when the class is unset or, with `needObject`, the object is.
    bool localRefs(JNIEnv* env, jclass& cls, jobject& object, bool needObject) const;

    static long liveGlobalRefs();

private:
    mutable std::mutex mutex_;
    jclass class_ = nullptr;
    jobject object_ = nullptr;
};

}  // namespace zq
