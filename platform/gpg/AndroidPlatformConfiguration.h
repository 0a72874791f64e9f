#pragma once
// The platform half of a services object's configuration: the activity it works for.
// The activity is a JNI reference the caller keeps valid while services are created.

#include <jni.h>

namespace gpg {

class AndroidPlatformConfiguration {
public:
    AndroidPlatformConfiguration& SetActivity(jobject activity) {
        activity_ = activity;
        return *this;
    }
    jobject activity() const { return activity_; }
    bool Valid() const { return activity_ != nullptr; }

private:
    jobject activity_ = nullptr;
};

}  // namespace gpg
