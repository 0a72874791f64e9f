#pragma once
// Makes the game-services object when the game activity is created, and publishes each
// sign-in's outcome ("EVENT_SIGNIN_OK" or "EVENT_SIGNIN_ERROR") to the main loop.
//
// Where this departs from what a reader might assume: the SDK's own load hook runs once
// per process, at the first creation, not at every one.

#include <jni.h>

#include "platform/gpg/Types.h"

namespace zq {

class GameServicesSetup {
public:
    static constexpr const char* kSignInOk = "EVENT_SIGNIN_OK";
    static constexpr const char* kSignInError = "EVENT_SIGNIN_ERROR";

    GameServicesSetup() = delete;

    // The game activity was created: forward it, then build and install new services.
    static void onActivityCreated(JNIEnv* env, jobject activity, jobject savedState);
    // The SDK's authorisation-finished callback; runs on the SDK's threads.
    static void onAuthActionFinished(gpg::AuthOperation operation, gpg::AuthStatus status);
};

}  // namespace zq
