/*
 * Turns each host request into a JavaCall on the registered activity, with the device id going to
 * a static class instead. Requests without arguments map through a table indexed by HostAction,
 * those with only strings mostly share callStrings, and the rest spell out their own signature.
 * Nothing is queued: a request made before registration, or whose method is absent, is dropped or
 * answers false or empty.
 */
#include "common/JavaHost.h"

#include <array>
#include <vector>

#include "common/JavaCall.h"
#include "stage/base/Log.h"

namespace zq {
namespace {

using Kind = JavaCall::Kind;

// JNI descriptors: parameter types in parentheses, then the return type, V being void.
constexpr const char* kVoid = "()V";
constexpr const char* kOneString = "(Ljava/lang/String;)V";
constexpr const char* kTwoStrings = "(Ljava/lang/String;Ljava/lang/String;)V";
constexpr const char* kThreeStrings = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
constexpr const char* kStringGetter = "()Ljava/lang/String;";

// The host activity's method for each argument-less call, in HostAction order.
constexpr std::array<const char*, 22> kActionMethods = {
    "showShelf",
    "hideShelf",
    "closeShelf",
    "isShelfOpenOnStartTrue",
    "isShelfOpenOnStartFalse",
    "setMenuOpened",
    "setMenuClosed",
    "exitGame",
    "openFeedBackDialog",
    "openPlayStore",
    "showLeaderboardSum",
    "showLeaderboardTop",
    "showLeaderboardLast",
    "showAdMobBanner",
    "hideAdMobBanner",
    "reloadAdMobBanner",
    "loadInterstitialAd",
    "showInterstitialAdIfReady",
    "showVundlePubAds",
    "stopAdditionalBackgroundMusic",
    "pauseAdditionalBackgroundMusic",
    "resumeAdditionalBackgroundMusic",
};
// The last action has value 21, so 22 entries are required. This checks the count only: two
// swapped names would still compile and send actions to the wrong methods, so keep both lists in
// step.
static_assert(kActionMethods.size() == static_cast<std::size_t>(HostAction::ResumeAdditionalBackgroundMusic) + 1,
              "one method per HostAction");

}  // namespace

JavaHost& JavaHost::instance() {
    static JavaHost host;
    return host;
}

void JavaHost::registerHost(JNIEnv* env, jclass activityClass, jobject activity, jobject facebookHelper) {
    if (!env) return;
    jclass serverLib = env->FindClass(kServerLibClass);
    if (!serverLib) {
        // A failed FindClass leaves an exception pending, and the JNI calls below are not legal
        // until it is cleared.
        env->ExceptionClear();
        stage::platformLog(stage::LogPriority::Warn, "nineseats", "java class %s not found", kServerLibClass);
    }
    // With a null class this still drops the earlier reference, and getDeviceId then answers an
    // empty string.
    serverLib_.set(env, serverLib, nullptr);
    // The target now has its own global reference, so the local one is no longer needed.
    if (serverLib) env->DeleteLocalRef(serverLib);
    facebookHelper_.set(env, nullptr, facebookHelper);
    // The host goes last: once it is set, calls start going to Java.
    host_.set(env, activityClass, activity);
}

void JavaHost::unregister(JNIEnv* env) {
    // The host goes first here, the reverse of registration, so isRegistered turns false before
    // the other targets are emptied.
    host_.clear(env);
    serverLib_.clear(env);
    facebookHelper_.clear(env);
}

// The enum value is the table index: OpenMoreGames is 9 and gives "openPlayStore". A value beyond
// the table gives null, which perform ignores.
const char* JavaHost::methodName(HostAction action) {
    const auto index = static_cast<std::size_t>(action);
    return index < kActionMethods.size() ? kActionMethods[index] : nullptr;
}

void JavaHost::perform(HostAction action) {
    const char* method = methodName(action);
    if (!method) return;
    JavaCall call(host_, Kind::Instance, method, kVoid);
    call.callVoid();
}

// The number of texts must equal the number of String parameters in the signature, because JNI
// does not check the arguments against it.
void JavaHost::callStrings(const char* method, const char* signature, std::initializer_list<std::string_view> texts) {
    JavaCall call(host_, Kind::Instance, method, signature);
    if (!call) return;
    std::vector<jvalue> args;
    for (std::string_view text : texts) args.push_back(JavaCall::object(call.string(text)));
    // Tested again because making a string can fail. Once one has, the later ones come back null,
    // and the method must not run with missing arguments.
    if (!call) return;
    // callVoid takes an initializer_list, which cannot be built from a vector at run time, so each
    // count is written out. A fourth string would need a new case, as other counts make no call.
    switch (args.size()) {
        case 1: call.callVoid({args[0]}); break;
        case 2: call.callVoid({args[0], args[1]}); break;
        case 3: call.callVoid({args[0], args[1], args[2]}); break;
        default: break;
    }
}

void JavaHost::sendScore(const std::string& name, long long score) {
    JavaCall call(host_, Kind::Instance, "sendScore", "(Ljava/lang/String;J)V");
    jstring javaName = call.string(name);
    // The arguments follow the signature's order, with J taking the 64-bit score. If the name
    // could not be converted, callVoid does nothing.
    call.callVoid({JavaCall::object(javaName), JavaCall::longValue(static_cast<jlong>(score))});
}

void JavaHost::setMultitouchEnabled(bool enabled) {
    JavaCall call(host_, Kind::Instance, "setMultitouchEnabled", "(Z)V");
    call.callVoid({JavaCall::boolean(enabled)});
}

void JavaHost::toast(const std::string& text) { callStrings("toast", kOneString, {text}); }

void JavaHost::openUrl(const std::string& url) { callStrings("openUrl", kOneString, {url}); }

void JavaHost::shareImage(const std::string& a, const std::string& b, const std::string& c) {
    callStrings("shareImage", kThreeStrings, {a, b, c});
}

void JavaHost::copyFileToStorage(const std::string& a, const std::string& b) {
    // The host answers with a path the framework does not use; the call's frame frees it.
    JavaCall call(host_, Kind::Instance, "copyFileToStorage", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;");
    jstring first = call.string(a);
    jstring second = call.string(b);
    // The return type is part of the descriptor used for the look-up, so the call must go through
    // callString even though its result is dropped.
    call.callString({JavaCall::object(first), JavaCall::object(second)});
}

void JavaHost::openApplicationDetails(const std::string& a, const std::string& b) {
    callStrings("openApplicationDetails", kTwoStrings, {a, b});
}

// The host method takes two strings, and the caller's text goes in the second.
void JavaHost::openSMSApp(const std::string& text) { callStrings("openSMSApp", kTwoStrings, {"", text}); }

void JavaHost::openEmailApp(const std::string& a, const std::string& b, const std::string& c) {
    callStrings("openEmailApp", kThreeStrings, {a, b, c});
}

void JavaHost::subscribeForNotifications(long long id) {
    JavaCall call(host_, Kind::Instance, "subscribeForNotifications", "(J)V");
    call.callVoid({JavaCall::longValue(static_cast<jlong>(id))});
}

void JavaHost::playAdditionalBackgroundMusic(const std::string& path, bool loop) {
    JavaCall call(host_, Kind::Instance, "playAdditionalBackgroundMusic", "(Ljava/lang/String;Z)V");
    jstring javaPath = call.string(path);
    call.callVoid({JavaCall::object(javaPath), JavaCall::boolean(loop)});
}

void JavaHost::setAdditionalBackgroundMusicVolume(float volume) {
    JavaCall call(host_, Kind::Instance, "setAdditionalBackgroundMusicVolume", "(F)V");
    // Arguments travel in a jvalue array, so the float stays a float and is not widened to double
    // as it would be through variadic arguments.
    call.callVoid({JavaCall::floatValue(volume)});
}

bool JavaHost::isAdditionalBackgroundMusicPlaying() {
    JavaCall call(host_, Kind::Instance, "isAdditionalBackgroundMusicPlaying", "()Z");
    return call.callBoolean();
}

std::string JavaHost::getString(const char* method) {
    if (!method) return {};
    // The name is looked up on each call, so it must be a Java method without parameters that
    // returns a String.
    JavaCall call(host_, Kind::Instance, method, kStringGetter);
    return call.callString();
}

std::string JavaHost::getDeviceId() {
    // A static call needs no object, which is why registration stores only the class in
    // serverLib_.
    JavaCall call(serverLib_, Kind::Static, "getDeviceId", kStringGetter);
    return call.callString();
}

}  // namespace zq
