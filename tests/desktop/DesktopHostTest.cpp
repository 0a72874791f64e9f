// The desktop host behind ZQServerHelper: exitGame ends a headless run with the store
// flushed to its file, a toast sits on top of the running scene and goes after about two
// seconds, pages open through the opener with the URL as one argument (no shell), and
// calls without a desktop meaning log one line per kind.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <thread>

#include "StageFixture.h"
#include "common/ZQServerHelper.h"
#include "desktop/host/DesktopHost.h"
#include "desktop/host/ProjectPage.h"
#include "desktop/host/ToastNode.h"
#include "stage/base/FileUtils.h"
#include "stage/base/Log.h"
#include "stage/base/Scheduler.h"
#include "stage/headless/ScopedDataDir.h"
#include "stage/scene/Scene.h"
#include "stage/services/Store.h"

namespace fs = std::filesystem;
using zq::ZQServerHelper;

namespace {

// Runs a real DesktopHost over an empty scene on the headless stage. Time moves only when a test
// steps the backend.
class DesktopHostTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        // Set before any toast is made, since the toast's label needs the generated font from the
        // assets.
        stage::FileUtils::setAssetRoot(NINESEATS_ASSET_DIR);
        scene = stage::Scene::create();
        stage::Stage::instance().runWithScene(scene);
        // Runs one frame so that the scene is up before the host gets its first call.
        backend.step(kFrame);
        ZQServerHelper::setDesktopHost(host);
    }
    void TearDown() override {
        // Undoes SetUp in reverse, so the helper has no host by the time the stage is torn down.
        ZQServerHelper::setDesktopHost(nullptr);
        stage::FileUtils::setAssetRoot("");
        StageTest::TearDown();
    }
    // Looks only at the scene's direct children, where the host puts a toast, and returns null
    // once it has gone.
    desktop::ToastNode* findToast() const {
        for (stage::Node* child : scene->getChildren()) {
            if (auto* toast = dynamic_cast<desktop::ToastNode*>(child)) return toast;
        }
        return nullptr;
    }
    // Steps whole frames until their sum reaches s, so it may run slightly longer than asked but
    // not a frame short.
    void seconds(float s) {
        for (float t = 0.0f; t < s; t += kFrame) backend.step(kFrame);
    }

    std::shared_ptr<desktop::DesktopHost> host = std::make_shared<desktop::DesktopHost>();
    stage::Scene* scene = nullptr;
};

// A temporary folder with an opener script that writes its argument count and arguments.
class FakeOpener {
public:
    FakeOpener() {
        // The process id keeps test programs that run at the same time out of each other's
        // folders.
        dir_ = fs::temp_directory_path() / ("nineseats-opener-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        script_ = dir_ / "opener";
        // The script writes the argument count and then each argument on its own line. It writes
        // to args.tmp and renames that to args, so a reader that sees args finds it complete.
        std::ofstream(script_) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"" << (dir_ / "args.tmp").string()
                               << "\"\nmv \"" << (dir_ / "args.tmp").string() << "\" \"" << output().string() << "\"\n";
        fs::permissions(script_, fs::perms::owner_all);
    }
    ~FakeOpener() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    std::string program() const { return script_.string(); }
    fs::path output() const { return dir_ / "args"; }
    fs::path dir() const { return dir_; }
    // The opener's lines, once it has written them (up to five seconds).
    std::vector<std::string> waitForArguments() const {
        // 500 waits of 10 ms make the five seconds. If the file never comes, the stream can't open
        // and the result is empty, so the caller's comparison fails instead of hanging.
        for (int i = 0; i < 500 && !fs::exists(output()); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(output());
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

private:
    fs::path dir_;
    fs::path script_;
};

// Calls exitGame from the game's own update on its third frame.
class ExitOnThirdFrame : public stage::RefCounted {
public:
    void update(float) override {
        // Equality, not "at least", so further updates would not call exitGame again.
        if (++frames == 3) ZQServerHelper::exitGame();
    }
    int frames = 0;
};

}  // namespace

TEST_F(DesktopHostTest, ExitGameEndsTheRunWithTheStoreFlushedToItsFile) {
    // Comes before the first use of the store, so the value goes to a temporary folder.
    stage::ScopedDataDir data("desktop-host-test");
    ASSERT_TRUE(stage::Store::shared().setInteger("bonusTimeStamp", 1234567));
    stage::Ref<ExitOnThirdFrame> game = stage::adopt(new ExitOnThirdFrame());
    stage::Scheduler::shared().scheduleUpdate(game.get());
    int frames = 0;
    // The cap of 100 frames turns an exit that does nothing into a failed check instead of an
    // endless loop.
    while (!stage::Stage::instance().hasEnded() && frames < 100) {
        backend.step(kFrame);
        ++frames;
    }
    stage::Scheduler::shared().unscheduleUpdate(game.get());
    EXPECT_TRUE(stage::Stage::instance().hasEnded());
    // Exactly three: the run ended in the frame that called exitGame, with no further update.
    EXPECT_EQ(game->frames, 3);
    // The main file alone, without the write-ahead log, already holds the value.
    const std::string copy = data.path() + "/copy.db";
    fs::copy_file(data.storePath(), copy);
    stage::Store reopened(copy);
    // The default is 0, so a value left only in the log would show up here as 0.
    EXPECT_EQ(reopened.getInteger("bonusTimeStamp", 0), 1234567);
}

// Samples the toast at about 1.0, 1.8 and 2.2 seconds: fully shown, fading, then gone. A node at
// z-order 100 is added first, so the toast has to place itself above what is there.
TEST_F(DesktopHostTest, AToastShowsOnTopOfTheSceneAndGoesAfterAboutTwoSeconds) {
    scene->addChild(stage::Node::create(), 100);
    ZQServerHelper::toast("Chips saved");
    desktop::ToastNode* toast = findToast();
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->text(), "Chips saved");
    EXPECT_GT(toast->getZOrder(), 100);
    ASSERT_EQ(toast->getChildrenCount(), 1u) << "the label, from the generated font";
    seconds(1.0f);
    ASSERT_EQ(findToast(), toast);
    const std::uint8_t shown = desktop::ToastNode::kLayout.background.a;
    // Fully shown means the background's own alpha from the layout, not 255.
    EXPECT_EQ(toast->getOpacity(), shown);
    seconds(0.8f);
    ASSERT_EQ(findToast(), toast);
    EXPECT_LT(toast->getOpacity(), shown) << "fading out";
    seconds(0.4f);
    EXPECT_EQ(findToast(), nullptr);
}

TEST_F(DesktopHostTest, PagesOpenWithTheUrlAsOneArgumentAndNoShell) {
    FakeOpener opener;
    const std::string page = (opener.dir() / "README.md").string();
    auto withOpener = std::make_shared<desktop::DesktopHost>(opener.program(), page);
    ZQServerHelper::setDesktopHost(withOpener);
    // A shell would split this URL at the spaces, run touch after the semicolon and expand $(id).
    // Passed as one argument, it arrives unchanged with a count of 1, and the file named in it is
    // never made.
    const std::string url = "https://x.test/a b;touch " + (opener.dir() / "pwned").string() + " $(id)";
    ZQServerHelper::openUrl(url);
    EXPECT_EQ(opener.waitForArguments(), (std::vector<std::string>{"1", url}));
    EXPECT_FALSE(fs::exists(opener.dir() / "pwned"));
    // Without this the next wait would find the old file and return the previous arguments at
    // once.
    fs::remove(opener.output());
    ZQServerHelper::openMoreGames();
    EXPECT_EQ(opener.waitForArguments(), (std::vector<std::string>{"1", page}));
    fs::remove(opener.output());
    ZQServerHelper::openFeedBackDialog();
    EXPECT_EQ(opener.waitForArguments(), (std::vector<std::string>{"1", page}));
}

// Runs both buttons through each mix of page and opener. A page that can't be opened is shown in
// the toast for the player to read; with no page the toast says so, whether or not an opener
// exists.
TEST_F(DesktopHostTest, FeedbackAndMoreGamesOpenTheProjectPageOrSayWhereItIs) {
    FakeOpener opener;
    const std::string page = "https://pages.test/nine seats";
    const struct {
        const char* name;
        std::optional<std::string> page;
        bool openerExists;
        bool opened;       // the opener got the page
        std::string toast;  // empty: no toast
    } cases[] = {
        {"a page and an opener", page, true, true, ""},
        {"a page but no opener", page, false, false, std::string(desktop::DesktopHost::kTexts.pageAt) + page},
        {"no page", std::nullopt, true, false, desktop::DesktopHost::kTexts.noPage},
        {"neither", std::nullopt, false, false, desktop::DesktopHost::kTexts.noPage},
    };
    const std::function<void()> buttons[] = {[] { ZQServerHelper::openFeedBackDialog(); },
                                             [] { ZQServerHelper::openMoreGames(); }};
    for (const auto& c : cases) {
        for (int b = 0; b < 2; ++b) {
            SCOPED_TRACE(std::string(c.name) + (b == 0 ? ", feedback" : ", more games"));
            fs::remove(opener.output());
            // A new host for each round, because the opener and the page are given at
            // construction. The missing opener is a path in a folder that does exist.
            ZQServerHelper::setDesktopHost(std::make_shared<desktop::DesktopHost>(
                c.openerExists ? opener.program() : (opener.dir() / "no-such-opener").string(), c.page));
            buttons[b]();
            desktop::ToastNode* toast = findToast();
            if (c.toast.empty()) {
                EXPECT_EQ(toast, nullptr);
            } else {
                ASSERT_NE(toast, nullptr);
                EXPECT_EQ(toast->text(), c.toast);
            }
            if (c.opened) {
                EXPECT_EQ(opener.waitForArguments(), (std::vector<std::string>{"1", page}));
            } else {
                // An absent file proves nothing straight away, so an opener started by mistake
                // gets 50 ms to write first.
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                EXPECT_FALSE(fs::exists(opener.output())) << "the opener is not started";
            }
            seconds(2.5f);  // the toast goes
        }
    }
}

// A non-empty variable wins without any check of the readme. An empty variable counts as unset,
// and then the readme is used only if it exists as a file; otherwise there is no page.
TEST(ProjectPageTest, TheVariableThenAnExistingReadmeThenNone) {
    const fs::path dir = fs::temp_directory_path() / ("nineseats-page-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string readme = (dir / "README.md").string();
    std::ofstream(readme) << "# Nine Seats Hold'em\n";
    // The folder "gone" is never created, so this path can't exist.
    const std::string missing = (dir / "gone" / "README.md").string();
    const struct {
        const char* variable;
        std::string readme;
        std::optional<std::string> page;
    } cases[] = {
        {"https://pages.test/x", readme, std::string("https://pages.test/x")},
        {"https://pages.test/x", missing, std::string("https://pages.test/x")},
        {"", readme, readme},
        {nullptr, readme, readme},
        {nullptr, missing, std::nullopt},
        {"", "", std::nullopt},
        {nullptr, dir.string(), std::nullopt},  // a folder is not a page
    };
    for (const auto& c : cases) {
        // The variable may be null, and building a std::string from null is undefined, so the
        // trace swaps in a text.
        SCOPED_TRACE(std::string(c.variable ? c.variable : "(unset)") + " / " + c.readme);
        EXPECT_EQ(desktop::ProjectPage::find(c.variable, c.readme), c.page);
    }
    fs::remove_all(dir);
    EXPECT_TRUE(desktop::ProjectPage::builtReadme().ends_with("README.md"));
}

// False here has the same meaning as no host at all: the game shows its own board.
TEST_F(DesktopHostTest, TheDesktopHasNoLeaderboardScreenOfItsOwn) {
    EXPECT_FALSE(ZQServerHelper::hasLeaderboardScreen());
}

// Six calls of four kinds: the repeated showShelf and sendScore add nothing, even with a different
// score, while the two getters log one line each and still return their empty answers.
TEST_F(DesktopHostTest, CallsWithoutADesktopMeaningLogOneLineOncePerKind) {
    std::vector<std::string> lines;
    stage::LogSink previous =
        stage::setLogSink([&](stage::LogPriority, const std::string&, const std::string& line) { lines.push_back(line); });
    ZQServerHelper::showShelf();
    ZQServerHelper::showShelf();
    ZQServerHelper::sendScore("Ace", 10);
    ZQServerHelper::sendScore("Ace", 20);
    EXPECT_FALSE(ZQServerHelper::isAdditionalBackgroundMusicPlaying());
    EXPECT_EQ(ZQServerHelper::getDeviceName(), "");
    // The sink refers to the local vector, so the old one must be back before the test returns.
    stage::setLogSink(previous);
    EXPECT_EQ(lines.size(), 4u);
}

// Uses PageOpener directly. Both calls must report failure to the caller, though only the first
// one logs, so repeated clicks don't fill the log.
TEST_F(DesktopHostTest, AMissingOpenerIsLoggedOnceAndNothingBreaks) {
    std::vector<std::string> lines;
    stage::LogSink previous =
        stage::setLogSink([&](stage::LogPriority, const std::string&, const std::string& line) { lines.push_back(line); });
    desktop::PageOpener opener("nineseats-no-such-opener");
    EXPECT_FALSE(opener.open("https://x.test"));
    EXPECT_FALSE(opener.open("https://x.test"));
    stage::setLogSink(previous);
    EXPECT_EQ(lines.size(), 1u);
}
