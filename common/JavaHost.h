#pragma once
// The host calls made over JNI to the host activity (and, for the device id, to the
// static ZQServerLib class), once the activity has registered through initServerHelper.
// One instance for the process. Registration runs on the host's UI thread, calls on the
// main thread; JavaTarget keeps the two apart.
//
// Where this departs from what a reader might assume: ZQServerLib is resolved at
// registration, on the host's own thread, and kept; a look-up at call time from a
// thread the VM did not start would see only the system classes.

#include <jni.h>

#include "common/HostCalls.h"
#include "common/JavaTarget.h"

namespace zq {

class JavaHost : public HostCalls {
public:
    // The class path of the static helper class.
    static constexpr const char* kServerLibClass = "net/nineseats/ZQServerLib";

    static JavaHost& instance();
    // The host activity's method for an argument-less call ("openPlayStore", ...).
    static const char* methodName(HostAction action);

    // Holds the host activity's class and object and the social-network helper object, in
    // place of any earlier registration; resolves ZQServerLib.
    void registerHost(JNIEnv* env, jclass activityClass, jobject activity, jobject facebookHelper);
    bool isRegistered() const { return host_.hasClass(); }
    // Drops every reference (tests).
    void unregister(JNIEnv* env);

    void perform(HostAction action) override;
    void sendScore(const std::string& name, long long score) override;
    void setMultitouchEnabled(bool enabled) override;
    void toast(const std::string& text) override;
    void openUrl(const std::string& url) override;
    void shareImage(const std::string& a, const std::string& b, const std::string& c) override;
    void copyFileToStorage(const std::string& a, const std::string& b) override;
    void openApplicationDetails(const std::string& a, const std::string& b) override;
    void openSMSApp(const std::string& text) override;
    void openEmailApp(const std::string& a, const std::string& b, const std::string& c) override;
    void subscribeForNotifications(long long id) override;
    void playAdditionalBackgroundMusic(const std::string& path, bool loop) override;
    void setAdditionalBackgroundMusicVolume(float volume) override;
    bool isAdditionalBackgroundMusicPlaying() override;
    std::string getString(const char* method) override;
    std::string getDeviceId() override;
    // Always true: the phone's game services show the boards.
    bool hasLeaderboardScreen() override { return true; }

private:
    JavaHost() = default;
    void callStrings(const char* method, const char* signature, std::initializer_list<std::string_view> texts);

    JavaTarget host_;
    JavaTarget serverLib_;
    JavaTarget facebookHelper_;
};

}  // namespace zq
