// The host bridge in a real Java VM: every ZQServerHelper call reaches the stand-in host
// activity with its method, signature and arguments; text crosses intact or replaced;
// failures in Java leave the thread fit for the next call.

#include "JavaVmFixture.h"

#include <functional>
#include <thread>

#include "common/JavaTarget.h"
#include "stage/base/Log.h"

using zq::ZQServerHelper;

namespace {

// One row of the host call table. The call is a closure so that a row can also check the value its
// getter returns, not just the line recorded in Java; what labels the row in a failure message.
struct HostCallCase {
    const char* what;
    std::function<void()> call;
    const char* expected;  // the line the stand-in records
};

// The table is built on the first call and then shared. Rows fix more than the method name: some
// C++ calls reach a Java method named differently (openMoreGames arrives as openPlayStore), some
// fill in a missing argument with empty text, and the subscription id is turned from text into a
// number, where 99999999999 stops at 2147483647. A null string from Java must come back as empty
// text.
const std::vector<HostCallCase>& hostCallCases() {
    static const std::vector<HostCallCase> cases = {
        {"showShelf", [] { ZQServerHelper::showShelf(); }, "showShelf()"},
        {"hideShelf", [] { ZQServerHelper::hideShelf(); }, "hideShelf()"},
        {"closeShelf", [] { ZQServerHelper::closeShelf(); }, "closeShelf()"},
        {"shelf open", [] { ZQServerHelper::setShelfOpenOnStart(true); }, "isShelfOpenOnStartTrue()"},
        {"shelf closed", [] { ZQServerHelper::setShelfOpenOnStart(false); }, "isShelfOpenOnStartFalse()"},
        {"menu opened", [] { ZQServerHelper::setMenuSceneOpened(true); }, "setMenuOpened()"},
        {"menu closed", [] { ZQServerHelper::setMenuSceneOpened(false); }, "setMenuClosed()"},
        {"exitGame", [] { ZQServerHelper::exitGame(); }, "exitGame()"},
        {"feedback", [] { ZQServerHelper::openFeedBackDialog(); }, "openFeedBackDialog()"},
        {"more games", [] { ZQServerHelper::openMoreGames(); }, "openPlayStore()"},
        {"board sum", [] { ZQServerHelper::showLeaderboard(zq::ScoreModeSum); }, "showLeaderboardSum()"},
        {"board top", [] { ZQServerHelper::showLeaderboard(zq::ScoreModeTop); }, "showLeaderboardTop()"},
        {"board last", [] { ZQServerHelper::showLeaderboard(zq::ScoreModeLast); }, "showLeaderboardLast()"},
        {"sendScore", [] { ZQServerHelper::sendScore("Ace", 4000000000L); }, "sendScore(\"Ace\",4000000000)"},
        {"multitouch", [] { ZQServerHelper::setMultitouchEnabled(true); }, "setMultitouchEnabled(true)"},
        {"toast", [] { ZQServerHelper::toast("Saved"); }, "toast(\"Saved\")"},
        {"openUrl", [] { ZQServerHelper::openUrl("https://x.test/?a=1&b=2"); }, "openUrl(\"https://x.test/?a=1&b=2\")"},
        {"shareImage", [] { ZQServerHelper::shareImage("a", "b", "c"); }, "shareImage(\"a\",\"b\",\"c\")"},
        {"copyFile", [] { ZQServerHelper::copyFileToStorage("from", "to"); }, "copyFileToStorage(\"from\",\"to\")"},
        {"appDetails", [] { ZQServerHelper::openApplicationDetails("p", "q"); }, "openApplicationDetails(\"p\",\"q\")"},
        {"sms", [] { ZQServerHelper::openSMSApp("hi"); }, "openSMSApp(\"\",\"hi\")"},
        {"email 3", [] { ZQServerHelper::openEmailApp("to", "subject", "body"); },
         "openEmailApp(\"to\",\"subject\",\"body\")"},
        {"email 2", [] { ZQServerHelper::openEmailApp("to", "subject"); }, "openEmailApp(\"to\",\"subject\",\"\")"},
        {"subscribe", [] { ZQServerHelper::subscribeForNotifications("-42"); }, "subscribeForNotifications(-42)"},
        {"subscribe big", [] { ZQServerHelper::subscribeForNotifications("99999999999"); },
         "subscribeForNotifications(2147483647)"},
        {"admob show", [] { ZQServerHelper::showAdMobBanner(); }, "showAdMobBanner()"},
        {"admob hide", [] { ZQServerHelper::hideAdMobBanner(); }, "hideAdMobBanner()"},
        {"admob reload", [] { ZQServerHelper::reloadAdMobBanner(); }, "reloadAdMobBanner()"},
        {"interstitial load", [] { ZQServerHelper::loadInterstitialAd(); }, "loadInterstitialAd()"},
        {"interstitial show", [] { ZQServerHelper::showInterstitialAd(); }, "showInterstitialAdIfReady()"},
        {"vundle", [] { ZQServerHelper::showVundleAds(); }, "showVundlePubAds()"},
        {"music play", [] { ZQServerHelper::playAdditionalBackgroundMusic("sfx/bg.ogg", true); },
         "playAdditionalBackgroundMusic(\"sfx/bg.ogg\",true)"},
        {"music stop", [] { ZQServerHelper::stopAdditionalBackgroundMusic(); }, "stopAdditionalBackgroundMusic()"},
        {"music pause", [] { ZQServerHelper::pauseAdditionalBackgroundMusic(); }, "pauseAdditionalBackgroundMusic()"},
        {"music resume", [] { ZQServerHelper::resumeAdditionalBackgroundMusic(); }, "resumeAdditionalBackgroundMusic()"},
        {"music volume", [] { ZQServerHelper::setAdditionalBackgroundMusicVolume(0.25f); },
         "setAdditionalBackgroundMusicVolume(0.25)"},
        {"music playing", [] { EXPECT_TRUE(ZQServerHelper::isAdditionalBackgroundMusicPlaying()); },
         "isAdditionalBackgroundMusicPlaying()"},
        {"device name", [] { EXPECT_EQ(ZQServerHelper::getDeviceName(), "Pixel \xF0\x9F\x98\x80"); }, "getDeviceName()"},
        {"os version (null)", [] { EXPECT_EQ(ZQServerHelper::getOSVersion(), ""); }, "getOSVersion()"},
        {"language", [] { EXPECT_EQ(ZQServerHelper::getLanguage(), "fr-\xC3\xA9"); }, "getLanguage()"},
        {"device id", [] { EXPECT_EQ(ZQServerHelper::getDeviceId(), "device-\xE4\xB8\xAD"); }, "getDeviceId()"},
    };
    return cases;
}

// Captures the log's lines for one test.
class LogCapture {
public:
    LogCapture() {
        // The sink captures this, so the object must stay where it is until the destructor puts
        // the old sink back.
        previous_ = stage::setLogSink([this](stage::LogPriority, const std::string&, const std::string& line) {
            // Lines may be logged from a thread other than the test's, so writing and reading the
            // list both take the lock.
            std::lock_guard<std::mutex> lock(mutex_);
            lines_.push_back(line);
        });
    }
    // The old sink is restored before the members are destroyed, so later log lines do not reach a
    // dead list.
    ~LogCapture() { stage::setLogSink(previous_); }
    // Returns a copy made under the lock, which the caller can read while logging goes on.
    std::vector<std::string> lines() {
        std::lock_guard<std::mutex> lock(mutex_);
        return lines_;
    }

private:
    stage::LogSink previous_;
    std::mutex mutex_;
    std::vector<std::string> lines_;
};

}  // namespace

// With no host registered, void calls do nothing and getters fall back to false or empty text.
// callActivityVoidMethod() is tried as well because it takes the method name directly, not through
// ZQServerHelper.
TEST_F(JavaBridgeTest, CallsBeforeRegistrationReachNothing) {
    ZQServerHelper::showShelf();
    ZQServerHelper::sendScore("Ace", 100);
    ZQServerHelper::toast("hello");
    EXPECT_FALSE(ZQServerHelper::isAdditionalBackgroundMusicPlaying());
    EXPECT_EQ(ZQServerHelper::getDeviceName(), "");
    EXPECT_EQ(ZQServerHelper::getDeviceId(), "");
    zq::callActivityVoidMethod("ping");
    EXPECT_TRUE(jvmtest::drain().empty());
}

TEST_F(JavaBridgeTest, EveryHostCallReachesItsJavaMethodWithItsArguments) {
    registerHost();
    for (const HostCallCase& c : hostCallCases()) {
        SCOPED_TRACE(c.what);
        c.call();
        // Draining after each row and comparing with a list of one line fails the row both when
        // the call is lost and when it records something extra.
        EXPECT_EQ(jvmtest::drain(), std::vector<std::string>{c.expected});
    }
}

// The answer follows registration alone: false before, true after, and the empty record shows that
// Java was not asked.
TEST_F(JavaBridgeTest, TheRegisteredJavaHostHasTheLeaderboardScreenWithoutAJavaCall) {
    EXPECT_FALSE(ZQServerHelper::hasLeaderboardScreen()) << "before registration: no host";
    registerHost();
    EXPECT_TRUE(ZQServerHelper::hasLeaderboardScreen()) << "the phone's game services show the boards";
    EXPECT_TRUE(jvmtest::drain().empty());
}

TEST_F(JavaBridgeTest, ALeaderboardModeOutsideTheThreeCallsNothing) {
    registerHost();
    // 3 and -1 lie on either side of the valid modes, so a check of only one bound would let one
    // of them through.
    ZQServerHelper::showLeaderboard(static_cast<zq::ScoreMode>(3));
    ZQServerHelper::showLeaderboard(static_cast<zq::ScoreMode>(-1));
    EXPECT_TRUE(jvmtest::drain().empty());
}

TEST_F(JavaBridgeTest, TextArrivesIntactOrWithEachBrokenPieceReplaced) {
    registerHost();
    // Broken UTF-8 becomes U+FFFD, the bytes EF BF BD, once for each piece that cannot be part of
    // a character. FF and FE give two, and a four-byte character cut after three bytes gives one.
    // An encoded surrogate gives three, since A0 may not follow ED and each byte then stands
    // alone. The embedded zero byte needs the explicit length 6, as a plain literal would end
    // there.
    const struct {
        std::string sent;
        std::string received;
    } cases[] = {
        {"Ace \xF0\x9F\x82\xA1 \xF0\x9F\x98\x80", "Ace \xF0\x9F\x82\xA1 \xF0\x9F\x98\x80"},  // four-byte characters
        {"Z\xC3\xBC" "rich \xE2\x82\xAC", "Z\xC3\xBC" "rich \xE2\x82\xAC"},
        {"bad\xFF\xFE", "bad\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"cut \xF0\x9F\x98", "cut \xEF\xBF\xBD"},
        {"surrogate \xED\xA0\x80", "surrogate \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {std::string("nul\0in", 6), std::string("nul\0in", 6)},
    };
    for (const auto& c : cases) {
        ZQServerHelper::sendScore(c.sent, 7);
        EXPECT_EQ(jvmtest::drain(), std::vector<std::string>{"sendScore(\"" + c.received + "\",7)"});
    }
}

TEST_F(JavaBridgeTest, AThrowingMethodIsLoggedOnceAndTheNextCallWorks) {
    registerHost();
    LogCapture log;
    jstring method = jvmtest::env()->NewStringUTF("toast");
    // Arms the recorder so that its next toast throws. The method still records its line first,
    // which is why the boom toast appears in the drained list below.
    jvmtest::callStatic("net/nineseats/Recorder", "throwOnNext", "(Ljava/lang/String;)V", method);
    jvmtest::env()->DeleteLocalRef(method);
    ZQServerHelper::toast("boom");
    // JNI allows few calls while an exception is pending, so this one succeeds only if the bridge
    // cleared the exception left by toast.
    ZQServerHelper::showShelf();
    EXPECT_EQ(jvmtest::drain(), (std::vector<std::string>{"toast(\"boom\")", "showShelf()"}));
    const auto lines = log.lines();
    // This must be an ASSERT, because the next line reads lines[0].
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("toast"), std::string::npos) << lines[0];
    EXPECT_FALSE(jvmtest::env()->ExceptionCheck());
}

TEST_F(JavaBridgeTest, AMissingMethodAnswersEmptyAndTheNextCallWorks) {
    registerHost();
    LogCapture log;
    // The host has no method for this getter. A failed JNI lookup leaves an exception pending just
    // as a throwing method does, so it too must be cleared and logged once before showShelf() can
    // work.
    EXPECT_EQ(ZQServerHelper::getAppVesion(), "");
    ZQServerHelper::showShelf();
    EXPECT_EQ(jvmtest::drain(), std::vector<std::string>{"showShelf()"});
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_FALSE(jvmtest::env()->ExceptionCheck());
}

TEST_F(JavaBridgeTest, RegisteringAgainReplacesTheHostWithoutLeakingReferences) {
    registerHost();
    // The count with one host registered is the baseline. Three more registrations follow, each
    // replacing the host before it, so a reference kept from any of them would push the count
    // above held.
    const long held = zq::JavaTarget::liveGlobalRefs();
    jvmtest::callStatic("net/nineseats/SecondActivity", "registerSecond", "()V");
    registerHost();
    jvmtest::callStatic("net/nineseats/SecondActivity", "registerSecond", "()V");
    EXPECT_EQ(zq::JavaTarget::liveGlobalRefs(), held);
    ZQServerHelper::showShelf();
    // The prefix shows that the call went to the second activity, the last one registered.
    EXPECT_EQ(jvmtest::drain(), std::vector<std::string>{"second.showShelf()"});
    zq::JavaHost::instance().unregister(jvmtest::env());
    // The activity's class and object, the helper object and ZQServerLib.
    EXPECT_EQ(zq::JavaTarget::liveGlobalRefs(), held - 4);
}

TEST_F(JavaBridgeTest, AThreadWithoutJniEnvironmentCallsNothingAndIsNotAttached) {
    registerHost();
    // Starts as JNI_OK, the value that would fail the check, so the test passes only if GetEnv
    // really reports a detached thread. The join below makes it safe to read here.
    jint envState = JNI_OK;
    std::thread worker([&] {
        ZQServerHelper::showShelf();
        EXPECT_EQ(ZQServerHelper::getDeviceId(), "");
        // Asked on the same thread after both calls, so a bridge that had attached the thread on
        // demand would be noticed.
        void* e = nullptr;
        envState = jvmtest::vm()->GetEnv(&e, JNI_VERSION_1_6);
    });
    worker.join();
    EXPECT_EQ(envState, JNI_EDETACHED);
    EXPECT_TRUE(jvmtest::drain().empty());
}

TEST_F(JavaBridgeTest, AnAttachedNativeThreadReachesTheHelperClassResolvedAtRegistration) {
    registerHost();
    std::string id;
    std::thread worker([&] {
        JNIEnv* e = nullptr;
        // An ASSERT inside the lambda leaves only the lambda, so a failed attach shows up as an
        // empty id after the join as well.
        ASSERT_EQ(jvmtest::vm()->AttachCurrentThread(reinterpret_cast<void**>(&e), nullptr), JNI_OK);
        // On a thread attached from native code, FindClass has no Java caller whose class loader
        // it could use and may miss the application's classes. The helper class therefore has to
        // be the one kept from registration.
        id = ZQServerHelper::getDeviceId();
        // A native thread must detach before it ends, or the VM goes on counting it as attached.
        jvmtest::vm()->DetachCurrentThread();
    });
    worker.join();
    EXPECT_EQ(id, "device-\xE4\xB8\xAD");
    EXPECT_EQ(jvmtest::drain(), std::vector<std::string>{"getDeviceId()"});
}

// One thread swaps the host 200 times while the other makes 200 calls. Each call has to see a
// whole host, either the old or the new one.
TEST_F(JavaBridgeTest, RegistrationOnAnotherThreadDoesNotRaceCalls) {
    registerHost();
    const long held = zq::JavaTarget::liveGlobalRefs();
    std::thread ui([&] {
        JNIEnv* e = nullptr;
        ASSERT_EQ(jvmtest::vm()->AttachCurrentThread(reinterpret_cast<void**>(&e), nullptr), JNI_OK);
        jclass c = e->FindClass("net/nineseats/SecondActivity");
        // Class and method are looked up once before the loop, so the loop spends its time on
        // registrations that overlap the calls.
        jmethodID registerSecond = e->GetStaticMethodID(c, "registerSecond", "()V");
        for (int i = 0; i < 200; ++i) {
            e->CallStaticVoidMethod(c, registerSecond);
            if (e->ExceptionCheck()) {
                // The exception is cleared before the failure is recorded, so the next round can
                // call Java again.
                e->ExceptionClear();
                ADD_FAILURE() << "registerSecond threw";
            }
        }
        e->DeleteLocalRef(c);
        jvmtest::vm()->DetachCurrentThread();
    });
    for (int i = 0; i < 200; ++i) ZQServerHelper::hideShelf();
    ui.join();
    // Read after the join, when the swaps are over and one host is registered again, so the count
    // must match the one taken at the start.
    EXPECT_EQ(zq::JavaTarget::liveGlobalRefs(), held);
    // Only the number of lines is fixed. Which host recorded each one depends on how the threads
    // interleaved, so the text is not compared.
    EXPECT_EQ(jvmtest::drain().size(), 200u);
}
