// The game activity in a real Java VM: its registration, the calls made on it (named
// methods, ads, the availability check), its life cycle forwarded to the game-services
// SDK, nativePlatform and the surface hook.

#include "JavaVmFixture.h"

#include <functional>

#include "common/AdsAmazon.h"
#include "common/AdsGoogleAdmob.h"
#include "common/GameServicesSlot.h"
#include "common/JavaTarget.h"
#include "common/PlayServices.h"
#include "common/StartUp.h"
#include "platform/gpg/TestControls.h"
#include "stage/scene/Stage.h"

namespace {

// Calls an instance method of a stand-in object that answers a string, read as UTF-16.
std::string callStringMethod(jobject object, const char* method) {
    JNIEnv* e = jvmtest::env();
    jclass c = e->GetObjectClass(object);
    auto value = static_cast<jstring>(e->CallObjectMethod(object, e->GetMethodID(c, method, "()Ljava/lang/String;")));
    std::string text;
    // A pending exception has to be cleared before further JNI calls such as GetStringUTFChars or
    // later lookups; the method then answers an empty string and the test is marked failed.
    if (e->ExceptionCheck()) {
        e->ExceptionClear();
        ADD_FAILURE() << method << " threw";
    } else if (value) {
        const char* chars = e->GetStringUTFChars(value, nullptr);  // plain ASCII here
        text = chars;
        e->ReleaseStringUTFChars(value, chars);
        e->DeleteLocalRef(value);
    }
    // The test thread is attached for the whole process and does not return to Java between calls,
    // so local references pile up unless they are deleted by hand.
    e->DeleteLocalRef(c);
    return text;
}

void callVoidMethod(jobject object, const char* method) {
    JNIEnv* e = jvmtest::env();
    jclass c = e->GetObjectClass(object);
    e->CallVoidMethod(object, e->GetMethodID(c, method, "()V"));
    EXPECT_FALSE(e->ExceptionCheck()) << method;
    e->ExceptionClear();
    e->DeleteLocalRef(c);
}

}  // namespace

// Each row pairs a native call with the single line the Java side must record. The pingText row
// carries a two-byte and a four-byte character, so text conversion is covered as well as method
// lookup, and both values of pingFlag show that the boolean is really passed on.
TEST_F(JavaBridgeTest, GameActivityCallsReachTheirJavaMethods) {
    jobject activity = registerGameActivity();
    zq::AdsAmazon amazon;
    zq::AdsGoogleAdmob admob;
    const struct {
        std::function<void()> call;
        const char* expected;
    } cases[] = {
        {[] { zq::callActivityVoidMethod("ping"); }, "ping()"},
        {[] { zq::callActivityVoidMethod("pingText", "\xC3\xA9 \xF0\x9F\x98\x80"); }, "pingText(\"\xC3\xA9 \xF0\x9F\x98\x80\")"},
        {[] { zq::callActivityVoidMethod("pingFlag", true); }, "pingFlag(true)"},
        {[] { zq::callActivityVoidMethod("pingFlag", false); }, "pingFlag(false)"},
        {[&] { amazon.showBanner(); }, "setAmazonBannerVisible(true)"},
        {[&] { amazon.hideBanner(); }, "setAmazonBannerVisible(false)"},
        {[&] { amazon.showFullscreenBanner(); }, "showAmazonBannerFullscreen()"},
        {[&] { amazon.testKey("k-1"); }, "testKey(\"k-1\")"},
        {[&] { admob.showBanner(); }, "setGoogleAdmobBannerVisible(true)"},
        {[&] { admob.hideBanner(); }, "setGoogleAdmobBannerVisible(false)"},
        {[&] { admob.requestFullscreenBanner(); }, "requestGoogleAdmobBannerFullscreen()"},
        {[&] { admob.showFullscreenBanner(); }, "showGoogleAdmobBannerFullscreen()"},
        {[] { EXPECT_TRUE(zq::PlayServices::instance()->isAvailable()); }, "isPlayServicesAvailable()"},
        {[] { zq::PlayServices::instance()->amazonAds.testKey("menu"); }, "testKey(\"menu\")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        c.call();
        // Draining after each row empties the recorder, so a stray or doubled call is pinned to
        // the row that made it.
        EXPECT_EQ(jvmtest::drain(), std::vector<std::string>{c.expected});
    }
    // A method the activity lacks does nothing and leaves the thread usable.
    zq::callActivityVoidMethod("noSuchMethod");
    // This ping would fail if the failed lookup before it had left a Java exception pending on the
    // thread.
    zq::callActivityVoidMethod("ping");
    EXPECT_EQ(jvmtest::drain(), std::vector<std::string>{"ping()"});
    jvmtest::env()->DeleteLocalRef(activity);
}

// The fixture's SetUp unregisters the activity and this test registers none, so each call has to
// find no target and return; isAvailable() then answers false.
TEST_F(JavaBridgeTest, GameActivityCallsBeforeNativeInitDoNothing) {
    zq::AdsAmazon().showBanner();
    zq::callActivityVoidMethod("ping");
    EXPECT_FALSE(zq::PlayServices::instance()->isAvailable());
    EXPECT_TRUE(jvmtest::drain().empty());
}

TEST_F(JavaBridgeTest, NativeInitTwiceLeaksNoReference) {
    jobject first = registerGameActivity();
    // The count is taken as a baseline because other global references may be alive in the
    // process; only differences from it are compared.
    const long held = zq::JavaTarget::liveGlobalRefs();
    jobject second = registerGameActivity();
    // The second registration must release what the first one held, otherwise the count would grow
    // with each new activity.
    EXPECT_EQ(zq::JavaTarget::liveGlobalRefs(), held);
    zq::GameActivity::unregister(jvmtest::env());
    // A registered game activity accounts for two global references, and unregistering gives both
    // back.
    EXPECT_EQ(zq::JavaTarget::liveGlobalRefs(), held - 2);
    jvmtest::env()->DeleteLocalRef(first);
    jvmtest::env()->DeleteLocalRef(second);
}

TEST_F(JavaBridgeTest, NativePlatformAnswersGooglePlay) {
    jobject activity = registerGameActivity();
    EXPECT_EQ(callStringMethod(activity, "platform"), "GOOGLE_PLAY");
    jvmtest::env()->DeleteLocalRef(activity);
}

TEST_F(JavaBridgeTest, TheLifeCycleReachesTheGameServicesSdkInOrder) {
    // The SDK's controls and the services slot outlive a single test, so both are emptied before
    // anything is counted.
    gpg::TestControls::reset();
    zq::GameServicesSlot::clear();
    // Creations are compared with this starting count, so the checks below do not depend on it
    // being zero.
    const int created = gpg::TestControls::servicesCreated();
    jobject activity = registerGameActivity();
    callVoidMethod(activity, "runLifeCycle");
    // The whole sequence is compared, so a missing, repeated or reordered callback fails. The
    // result entry carries two numbers, 7 and -1, which shows that arguments are forwarded too.
    EXPECT_EQ(gpg::TestControls::lifecycle(),
              (std::vector<std::string>{"created", "started", "resumed", "paused", "saveInstanceState", "result 7 -1",
                                        "stopped", "destroyed"}));
    EXPECT_EQ(gpg::TestControls::servicesCreated(), created + 1);
    ASSERT_NE(zq::GameServicesSlot::current(), nullptr);
    // A second creation replaces the services; the SDK's load hook ran only once.
    callVoidMethod(activity, "create");
    EXPECT_EQ(gpg::TestControls::servicesCreated(), created + 2);
    // Two were created but one is alive: the earlier services object was destroyed when the new
    // one took its slot.
    EXPECT_EQ(gpg::TestControls::servicesAlive(), 1);
    EXPECT_EQ(gpg::TestControls::loadHooks(), 1);
    // Releases the services here so that they do not live on into the next test.
    zq::GameServicesSlot::clear();
    jvmtest::env()->DeleteLocalRef(activity);
}

TEST_F(JavaBridgeTest, TheFirstSurfaceLaunchesTheApplicationOnceAndLaterOnesDoNot) {
    // Whether the application has launched is process-wide state, so it is reset before the first
    // surface arrives and again at the end.
    zq::StartUp::resetForTesting();
    std::vector<std::pair<int, int>> launches;
    // The launcher writes to a local vector by reference, so it must not be called once this test
    // has returned.
    zq::StartUp::setLauncher([&](int w, int h) { launches.emplace_back(w, h); });
    JNIEnv* e = jvmtest::env();
    jclass renderer = e->FindClass("net/nineseats/StageRenderer");
    jmethodID created = e->GetStaticMethodID(renderer, "surfaceCreated", "(II)V");
    e->CallStaticVoidMethod(renderer, created, 800, 480);
    // Stops here on an exception, because calling into Java again with one pending is not allowed.
    ASSERT_FALSE(e->ExceptionCheck());
    e->CallStaticVoidMethod(renderer, created, 640, 360);
    EXPECT_FALSE(e->ExceptionCheck());
    e->DeleteLocalRef(renderer);
    EXPECT_EQ(launches, (std::vector<std::pair<int, int>>{{800, 480}}));
    // The frame keeps the width of the first surface, 800, even though a 640 wide one came after
    // it.
    EXPECT_EQ(stage::Stage::instance().getFrameSize().width, 800.0f);
    zq::StartUp::resetForTesting();
}
