/*
 * Passes activity creation on to the SDK, builds a services object bound to that activity and
 * installs it in GameServicesSlot in place of the previous one. Sign-in results come back later
 * through the callback registered on the builder.
 */
#include "common/GameServicesSetup.h"

#include <memory>
#include <mutex>
#include <utility>

#include "common/GameServicesSlot.h"
#include "common/MainLoopPost.h"
#include "platform/gpg/AndroidInitialization.h"
#include "platform/gpg/AndroidPlatformConfiguration.h"
#include "platform/gpg/AndroidSupport.h"
#include "platform/gpg/GameServices.h"
#include "stage/base/Log.h"
#include "stage/services/JavaVMHandle.h"

namespace zq {

void GameServicesSetup::onActivityCreated(JNIEnv* env, jobject activity, jobject savedState) {
    gpg::AndroidSupport::OnActivityCreated(env, activity, savedState);
    static std::once_flag loaded;
    std::call_once(loaded, [] { gpg::AndroidInitialization::JNI_OnLoad(stage::JavaVMHandle::get()); });

    gpg::AndroidPlatformConfiguration configuration;
    configuration.SetActivity(activity);
    gpg::GameServices::Builder builder;
    builder.SetDefaultOnLog(gpg::LogLevel::VERBOSE)
        .SetOnAuthActionStarted([](gpg::AuthOperation) {})
        .SetOnAuthActionFinished(&GameServicesSetup::onAuthActionFinished);
    std::unique_ptr<gpg::GameServices> services = builder.Create(configuration);
    // Returning here leaves whatever object the slot already held in place.
    if (!services) {
        stage::log("game services: cannot be created without an activity");
        return;
    }
    GameServicesSlot::install(std::move(services));
}

void GameServicesSetup::onAuthActionFinished(gpg::AuthOperation operation, gpg::AuthStatus status) {
    // Other operations that finish, such as a sign-out, post nothing.
    if (operation != gpg::AuthOperation::SIGN_IN) return;
    // Posting moves the outcome from the SDK's thread to the main loop, where the game can handle
    // it.
    postToMainLoop(gpg::IsSuccess(status) ? kSignInOk : kSignInError);
}

}  // namespace zq
