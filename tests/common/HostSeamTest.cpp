// ZQServerHelper without a Java host: calls go to the installed desktop host, argument
// for argument, and with no host they do nothing and getters answer false or empty.

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

#include "common/HostCalls.h"
#include "common/ZQServerHelper.h"

namespace {

using zq::ZQServerHelper;

// Records every call as one line.
class RecordingHost : public zq::HostCalls {
public:
    // Moves the lines out and leaves the log empty, so each check sees only the calls made since
    // the last take.
    std::vector<std::string> take() {
        std::lock_guard<std::mutex> lock(mutex_);
        return std::exchange(calls_, {});
    }
    void perform(zq::HostAction action) override { add("perform " + std::to_string(static_cast<int>(action))); }
    void sendScore(const std::string& name, long long score) override { add("sendScore " + name + " " + std::to_string(score)); }
    void setMultitouchEnabled(bool enabled) override { add(std::string("multitouch ") + (enabled ? "on" : "off")); }
    void toast(const std::string& text) override { add("toast " + text); }
    void openUrl(const std::string& url) override { add("openUrl " + url); }
    void shareImage(const std::string& a, const std::string& b, const std::string& c) override {
        add("shareImage " + a + "|" + b + "|" + c);
    }
    void copyFileToStorage(const std::string& a, const std::string& b) override { add("copy " + a + "|" + b); }
    void openApplicationDetails(const std::string& a, const std::string& b) override { add("details " + a + "|" + b); }
    void openSMSApp(const std::string& text) override { add("sms " + text); }
    void openEmailApp(const std::string& a, const std::string& b, const std::string& c) override {
        add("email " + a + "|" + b + "|" + c);
    }
    void subscribeForNotifications(long long id) override { add("subscribe " + std::to_string(id)); }
    void playAdditionalBackgroundMusic(const std::string& path, bool loop) override {
        add("music " + path + (loop ? " loop" : " once"));
    }
    void setAdditionalBackgroundMusicVolume(float volume) override { add("volume " + std::to_string(volume)); }
    // The getters answer true or a non-empty text on purpose: with no host the helper answers
    // false or "", so these values prove that the answer came from here.
    bool isAdditionalBackgroundMusicPlaying() override {
        add("playing?");
        return true;
    }
    std::string getString(const char* method) override {
        add(std::string("get ") + method);
        return "text";
    }
    std::string getDeviceId() override {
        add("deviceId");
        return "id";
    }
    bool hasLeaderboardScreen() override {
        add("leaderboard screen?");
        return true;
    }

private:
    // Takes the lock because the replacement test calls toast from a second thread while the
    // test's own thread goes on.
    void add(std::string call) {
        std::lock_guard<std::mutex> lock(mutex_);
        calls_.push_back(std::move(call));
    }
    std::mutex mutex_;
    std::vector<std::string> calls_;
};

// The line that perform records for this action. Both sides print the enum's number, so the
// expectations hold if the enum is reordered.
std::string performed(zq::HostAction action) { return "perform " + std::to_string(static_cast<int>(action)); }

// Installs a fresh recorder before each test. The helper keeps its host in static state, so
// TearDown has to clear it or the next test would start with this one.
class HostSeamTest : public ::testing::Test {
protected:
    void SetUp() override { ZQServerHelper::setDesktopHost(host); }
    void TearDown() override { ZQServerHelper::setDesktopHost(nullptr); }
    std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
};

}  // namespace

// Runs each row's call and compares the whole record with one expected line, so a missing call, a
// changed argument and an extra call all fail.
TEST_F(HostSeamTest, EachCallReachesTheDesktopHostWithItsArguments) {
    using A = zq::HostAction;
    // Some rows pin down conversions. The score 5000000000 does not fit in 32 bits and must arrive
    // whole. Notification ids come as text: "-99999999999" is below the 32-bit range and arrives
    // as its lowest value, -2147483648, while text without a number arrives as 0. An email given
    // no third argument passes an empty one, hence the trailing bar.
    const struct {
        std::function<void()> call;
        std::string expected;
    } cases[] = {
        {[] { ZQServerHelper::showShelf(); }, performed(A::ShowShelf)},
        {[] { ZQServerHelper::setShelfOpenOnStart(false); }, performed(A::ShelfClosedOnStart)},
        {[] { ZQServerHelper::setMenuSceneOpened(false); }, performed(A::MenuClosed)},
        {[] { ZQServerHelper::exitGame(); }, performed(A::ExitGame)},
        {[] { ZQServerHelper::openMoreGames(); }, performed(A::OpenMoreGames)},
        {[] { ZQServerHelper::showLeaderboard(zq::ScoreModeLast); }, performed(A::ShowLeaderboardLast)},
        {[] { ZQServerHelper::showInterstitialAd(); }, performed(A::ShowInterstitialAd)},
        {[] { ZQServerHelper::resumeAdditionalBackgroundMusic(); }, performed(A::ResumeAdditionalBackgroundMusic)},
        {[] { ZQServerHelper::sendScore("Ace", 5000000000L); }, "sendScore Ace 5000000000"},
        {[] { ZQServerHelper::toast("Saved"); }, "toast Saved"},
        {[] { ZQServerHelper::openUrl("https://x.test"); }, "openUrl https://x.test"},
        {[] { ZQServerHelper::openEmailApp("to", "subject"); }, "email to|subject|"},
        {[] { ZQServerHelper::openSMSApp("hi"); }, "sms hi"},
        {[] { ZQServerHelper::subscribeForNotifications("12"); }, "subscribe 12"},
        {[] { ZQServerHelper::subscribeForNotifications("-99999999999"); }, "subscribe -2147483648"},
        {[] { ZQServerHelper::subscribeForNotifications("no number"); }, "subscribe 0"},
        {[] { ZQServerHelper::playAdditionalBackgroundMusic("a.ogg", false); }, "music a.ogg once"},
        {[] { EXPECT_TRUE(ZQServerHelper::isAdditionalBackgroundMusicPlaying()); }, "playing?"},
        {[] { EXPECT_EQ(ZQServerHelper::getAppVesion(), "text"); }, "get getAppVesion"},
        {[] { EXPECT_EQ(ZQServerHelper::getLanguage(), "text"); }, "get getLanguage"},
        {[] { EXPECT_EQ(ZQServerHelper::getDeviceId(), "id"); }, "deviceId"},
        {[] { EXPECT_TRUE(ZQServerHelper::hasLeaderboardScreen()); }, "leaderboard screen?"},
    };
    for (const auto& c : cases) {
        c.call();
        // take also empties the record for the next row, and the streamed text names the row that
        // failed.
        EXPECT_EQ(host->take(), std::vector<std::string>{c.expected}) << c.expected;
    }
}

TEST_F(HostSeamTest, ModesOutsideTheThreeAndTheRatePagesCallNothing) {
    // The cast makes a mode just past the valid ones, which must be dropped and not mapped to some
    // leaderboard.
    ZQServerHelper::showLeaderboard(static_cast<zq::ScoreMode>(3));
    ZQServerHelper::openRateDialog("app");
    ZQServerHelper::openiTunesPage("app");
    EXPECT_TRUE(host->take().empty());
}

TEST_F(HostSeamTest, WithoutAnyHostCallsDoNothingAndGettersAnswerEmpty) {
    // Removes the host that SetUp installed. The fixture still holds it, so the last check can
    // show that it heard nothing after its removal.
    ZQServerHelper::setDesktopHost(nullptr);
    ZQServerHelper::toast("nobody");
    ZQServerHelper::exitGame();
    EXPECT_FALSE(ZQServerHelper::isAdditionalBackgroundMusicPlaying());
    EXPECT_EQ(ZQServerHelper::getDeviceName(), "");
    EXPECT_EQ(ZQServerHelper::getDeviceId(), "");
    EXPECT_FALSE(ZQServerHelper::hasLeaderboardScreen()) << "no host: the game's own board";
    EXPECT_TRUE(host->take().empty());
}

// One thread calls without pause while this one swaps hosts 200 times. The test keeps no reference
// to the new recorders, so a call under way depends on the helper to keep its host alive.
TEST_F(HostSeamTest, ReplacingTheHostWhileAnotherThreadCallsIsSafe) {
    std::atomic<bool> stop{false};
    std::thread caller([&] {
        while (!stop) ZQServerHelper::toast("tick");
    });
    for (int i = 0; i < 200; ++i) ZQServerHelper::setDesktopHost(std::make_shared<RecordingHost>());
    // The caller has to be joined before the fixture's host goes back in, or a late tick could
    // land in its record beside "last".
    stop = true;
    caller.join();
    host->take();  // the ticks before the first replacement
    // Needed because the loop left another recorder installed. The closing toast shows that the
    // helper still delivers after all the swaps.
    ZQServerHelper::setDesktopHost(host);
    ZQServerHelper::toast("last");
    EXPECT_EQ(host->take(), std::vector<std::string>{"toast last"});
}
