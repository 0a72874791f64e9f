// The gallery program renders its first page off-screen and writes a picture that is not
// blank, with the generated assets and with its own stand-in pictures; it refuses a bad
// command line with a message and status 2, and SIGINT or SIGTERM end its run cleanly.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "stage/render/Image.h"

#ifdef STAGE_GALLERY

namespace {

namespace fs = std::filesystem;

// One run of the screenshot test; the name becomes the suffix of the test's name, so it must hold
// only characters GoogleTest accepts there.
struct GalleryCase {
    const char* name;
    bool standIns;  // point the assets at an empty folder
};

class GalleryTest : public ::testing::TestWithParam<GalleryCase> {};

TEST_P(GalleryTest, ScreenshotShowsTheExhibits) {
    // The process id keeps test processes running at the same time out of each other's folders.
    const fs::path dir = fs::temp_directory_path() / ("stage-gallery-test-" + std::to_string(::getpid()));
    fs::create_directories(dir / "empty");
    const fs::path out = dir / "gallery.png";
    std::string command;
    // A variable assignment in front of a shell command applies to that command alone, so the
    // test's own environment stays unchanged. The single quotes keep a path with spaces in one
    // piece.
    if (GetParam().standIns) command = "NINESEATS_ASSETS='" + (dir / "empty").string() + "' ";
    command += "'" STAGE_GALLERY "' --screenshot '" + out.string() + "' --seconds 0.5 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    std::optional<stage::Image> image = stage::Image::load(out.string());
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width(), 1024);
    EXPECT_EQ(image->height(), 600);
    std::map<std::uint32_t, int> colours;
    // Every second pixel in both directions is enough to judge the picture and costs a quarter of
    // the lookups.
    for (int y = 0; y < image->height(); y += 2) {
        for (int x = 0; x < image->width(); x += 2) {
            const stage::Color4B c = image->at(x, y);
            // Red, green and blue are packed into one integer as the map key; alpha is left out,
            // so pixels differing only in alpha count as one colour.
            ++colours[(static_cast<std::uint32_t>(c.r) << 16) | (c.g << 8) | c.b];
        }
    }
    int commonest = 0;
    for (const auto& [colour, count] : colours) commonest = std::max(commonest, count);
    // For 1024 by 600 this is 512 * 300 = 153600 samples, so the commonest colour must stay below
    // 138240 of them.
    const int samples = (image->width() / 2) * (image->height() / 2);
    EXPECT_GT(colours.size(), 40u) << "many things drawn in many colours";
    EXPECT_LT(commonest, samples * 9 / 10) << "the background is not all there is";
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Assets, GalleryTest,
                         ::testing::Values(GalleryCase{"generated", false}, GalleryCase{"standIns", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A folder of its own for one test, removed afterwards.
class ScratchDir {
public:
    // Creates the folder at once, so a test can redirect output into it straight away.
    explicit ScratchDir(const std::string& name)
        : path_(fs::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
        fs::create_directories(path_);
    }
    ~ScratchDir() {
        // The overload taking an error code reports a failed removal there instead of throwing,
        // since an exception leaving a destructor would end the whole test program.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// A file that can't be opened gives an empty string, which then fails the caller's search for
// expected text.
std::string readFile(const fs::path& path) {
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// A command line to be refused. The parts in said are looked up separately, so their order and the
// wording between them may change without breaking the test.
struct BadOptionCase {
    const char* args;
    std::vector<const char*> said;  // each in the message on stderr
};

TEST(GalleryCommandLine, BadOptionsExitWithStatusTwoAndNameTheOptionAndItsRange) {
    const ScratchDir dir("stage-gallery-options");
    const BadOptionCase cases[] = {
        {"--page 2", {"--page", "0 to 1", "'2'"}},
        {"--page -1", {"--page", "0 to 1", "'-1'"}},
        {"--page=one", {"--page", "0 to 1", "'one'"}},
        {"--page 99999999999999999999", {"--page", "0 to 1"}},
        {"--page", {"--page", "needs a value"}},
        {"--seconds -1", {"--seconds", "0 to 3600", "'-1'"}},
        {"--seconds 1s", {"--seconds", "0 to 3600", "'1s'"}},
        {"--seconds nan", {"--seconds", "0 to 3600"}},
        {"--screenshot=", {"--screenshot", "file name"}},
        {"--stats=yes", {"--stats", "no value"}},
        {"--bogus", {"--bogus", "unknown option"}},
        {"extra", {"extra", "unknown option"}},
    };
    const fs::path err = dir.path() / "stderr.txt";
    for (const BadOptionCase& c : cases) {
        // The shell truncates the error file for each command, so a message left by an earlier
        // case can't satisfy a later one. Only stderr is kept, which proves that the message goes
        // there.
        const std::string command = "'" STAGE_GALLERY "' " + std::string(c.args) + " >/dev/null 2>'" + err.string() + "'";
        const int status = std::system(command.c_str());
        // system() returns a wait status, and WEXITSTATUS has a meaning only after a normal exit.
        ASSERT_TRUE(WIFEXITED(status)) << c.args;
        EXPECT_EQ(WEXITSTATUS(status), 2) << c.args;
        const std::string message = readFile(err);
        for (const char* part : c.said) EXPECT_NE(message.find(part), std::string::npos) << c.args << ": " << message;
    }
    // Help is an answer rather than an error: it must come on stdout, captured here in the same
    // file, with status 0.
    const std::string help = "'" STAGE_GALLERY "' --help >'" + err.string() + "'";
    ASSERT_EQ(std::system(help.c_str()), 0);
    const std::string text = readFile(err);
    for (const char* option : {"--screenshot", "--seconds", "--page", "--stats", "--help", "SIGTERM"})
        EXPECT_NE(text.find(option), std::string::npos) << "--help does not mention " << option;
}

struct SignalCase {
    const char* name;
    int signal;
    bool window;                     // a window on SDL's dummy video driver, else a screenshot
    std::chrono::milliseconds wait;  // before the signal is sent
};

class GallerySignalTest : public ::testing::TestWithParam<SignalCase> {};

// The program starts with the stop signals blocked, as it blocks them itself, so a signal
// sent at once waits for it instead of killing it before main(); then it must not be
// ignored either: the run ends within seconds, not after the hour of animation asked for.
TEST_P(GallerySignalTest, EndsTheRunCleanlyWithTheSignalsStatus) {
    const SignalCase& c = GetParam();
    const ScratchDir dir(std::string("stage-gallery-signal-") + c.name);
    const fs::path out = dir.path() / "shot.png";
    const fs::path err = dir.path() / "stderr.txt";
    std::vector<std::string> args = {STAGE_GALLERY};
    if (!c.window) args.insert(args.end(), {"--screenshot", out.string(), "--seconds", "3600"});
    // argv holds bare pointers into the strings of args, so it is filled only after the last
    // insertion; growing args later could move the strings. envp is built from env in the same
    // order for the same reason.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // These settings stand ahead of the inherited variables, so a lookup that scans from the front
    // meets them before any duplicates copied below.
    std::vector<std::string> env = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy",
                                    "NINESEATS_ASSETS=" + dir.path().string()};
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t blocked;
    sigemptyset(&blocked);
    sigaddset(&blocked, SIGINT);
    sigaddset(&blocked, SIGTERM);
    posix_spawnattr_setsigmask(&attr, &blocked);
    // Without this flag posix_spawn ignores the mask set above and the child inherits the mask of
    // the test's thread.
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &files, &attr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attr);
    // posix_spawn returns the error number itself. The test must stop here on failure, because pid
    // could still be 0 and kill() with 0 signals the caller's whole process group, the test
    // included.
    ASSERT_EQ(spawned, 0);

    std::this_thread::sleep_for(c.wait);
    ASSERT_EQ(::kill(pid, c.signal), 0);
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // With WNOHANG, waitpid returns 0 while the child is still running, so the loop can watch the
    // deadline between polls.
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        // A child that outlives the deadline is killed and then reaped, so neither a running
        // program nor a zombie is left behind.
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            FAIL() << "the program went on after the signal";
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const std::string message = readFile(err);
    // A normal exit shows that the program handled the signal and ended by itself; death by the
    // signal's default action would fail here.
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status) << "\n" << message;
    // The status follows the shell convention of 128 plus the signal number: 130 for SIGINT, which
    // is 2, and 143 for SIGTERM, which is 15.
    EXPECT_EQ(WEXITSTATUS(status), 128 + c.signal) << message;
    EXPECT_NE(message.find("stopped by signal " + std::to_string(c.signal)), std::string::npos) << message;
    EXPECT_FALSE(fs::exists(out)) << "no picture from an interrupted run";
}

// Both signals and both modes are covered. A wait of 0 aims at the start of the program, and 300
// ms gives it time to get going first.
INSTANTIATE_TEST_SUITE_P(
    Signals, GallerySignalTest,
    ::testing::Values(SignalCase{"screenshotIntAtOnce", SIGINT, false, std::chrono::milliseconds(0)},
                      SignalCase{"screenshotTermWhileAnimating", SIGTERM, false, std::chrono::milliseconds(300)},
                      SignalCase{"windowTermAtOnce", SIGTERM, true, std::chrono::milliseconds(0)},
                      SignalCase{"windowIntWhileRunning", SIGINT, true, std::chrono::milliseconds(300)}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

#endif
