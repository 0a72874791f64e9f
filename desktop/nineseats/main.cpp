// nineseats: the game in a desktop window. The program plays the host's part: it opens
// the window, starts the application through the drawing-surface hook as the phone's
// host does, installs the desktop host for the game's host calls, and sends the game to
// the background while the window is minimised or has lost the keyboard focus.
//
//   nineseats [--seconds N] [--help]
//   nineseats --export-history FILE [--last N]
//
// It ends on the menu's back key (Escape), on closing the window, after N seconds when
// asked, and on SIGINT or SIGTERM (status 128 + the signal), each time with the store
// flushed. Without a display it says so and exits with status 2. With --export-history it
// opens no window: it writes the kept hands (the last N) to FILE in the trackers' text
// format and exits, 0 when written and 1 (with the reason, and no file) when not.

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "stage/base/BigAllocations.h"
#include "app/AppLauncher.h"
#include "common/StartUp.h"
#include "common/ZQServerHelper.h"
#include "desktop/host/DesktopHost.h"
#include "gallery/StopSignals.h"
#include "nineseats/ForegroundTracker.h"
#include "nineseats/StartupTimes.h"
#include "profile/GameStore.h"
#include "table/HandHistory.h"
#include "table/HandHistoryExport.h"
#include "stage/base/Application.h"
#include "stage/base/FileUtils.h"
#include "stage/base/Scheduler.h"
#include "stage/scene/Stage.h"
#include "stage/sdl/SdlAudioBackend.h"
#include "stage/sdl/SdlBackend.h"
#include "stage/services/Audio.h"

namespace {

constexpr const char* kUsage =
    "usage: nineseats [--seconds N] [--help]\n"
    "       nineseats --export-history FILE [--last N]\n"
    "  --seconds N  end after N seconds (0, the default: run until the window closes)\n"
    "  --export-history FILE  write the kept hands to FILE in the hand-history text format and end\n"
    "  --last N     with --export-history: only the newest N hands\n"
    "Escape in the menu or closing the window ends the game.\n";
constexpr int kWindowWidth = 1024, kWindowHeight = 600;
constexpr int kSignalStatusBase = 128;
constexpr int kUsageStatus = 2;
constexpr int kNoDisplayStatus = 2;

bool hasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const char* value = std::getenv(name);
        if (value && *value) return true;
    }
    return false;
}

void useGeneratedAssets() {
    const char* env = std::getenv(stage::FileUtils::kAssetsEnv);
    if ((!env || !*env) && stage::FileUtils::exists(std::string(NINESEATS_ASSET_DIR) + "/manifest.txt")) {
        stage::FileUtils::setAssetRoot(NINESEATS_ASSET_DIR);
    }
}

// Window focus comes to SDL's event watchers as it is pumped, on the main thread.
int watchFocus(void* tracker, SDL_Event* event) {
    if (event->type != SDL_WINDOWEVENT) return 1;
    auto* foreground = static_cast<desktop::ForegroundTracker*>(tracker);
    if (event->window.event == SDL_WINDOWEVENT_FOCUS_LOST) foreground->setFocused(false);
    if (event->window.event == SDL_WINDOWEVENT_FOCUS_GAINED) foreground->setFocused(true);
    return 1;
}

void tellApplication(bool foreground) {
    stage::Application* app = stage::Application::shared();
    if (!app) return;
    if (foreground) {
        app->applicationWillEnterForeground();
    } else {
        app->applicationDidEnterBackground();
    }
}

struct Options {
    double seconds = 0.0;
    std::string exportPath;
    long long last = 0;
};

// False (and a message) for arguments it does not know; `help` set for --help.
bool parse(int argc, char** argv, Options& options, bool& help) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            help = true;
        } else if (arg == "--seconds" && i + 1 < argc) {
            char* end = nullptr;
            options.seconds = std::strtod(argv[++i], &end);
            if (!end || *end || options.seconds < 0) {
                std::fprintf(stderr, "nineseats: --seconds wants a number of seconds, not '%s'\n", argv[i]);
                return false;
            }
        } else if (arg == "--export-history" && i + 1 < argc && *argv[i + 1]) {
            options.exportPath = argv[++i];
        } else if (arg == "--last" && i + 1 < argc) {
            char* end = nullptr;
            options.last = std::strtoll(argv[++i], &end, 10);
            if (!end || *end || options.last < 1) {
                std::fprintf(stderr, "nineseats: --last wants a number of hands (1 or more), not '%s'\n", argv[i]);
                return false;
            }
        } else {
            std::fprintf(stderr, "nineseats: unknown argument '%s'\nTry 'nineseats --help'.\n", arg.c_str());
            return false;
        }
    }
    if (options.last && options.exportPath.empty()) {
        std::fputs("nineseats: --last goes with --export-history\n", stderr);
        return false;
    }
    return true;
}

int exportHistory(const Options& options) {
    const poker::HandHistory history(poker::GameStore::hands());
    const poker::HandExport result =
        poker::exportHandHistory(history, options.exportPath, static_cast<std::size_t>(options.last));
    std::fprintf(result.written ? stdout : stderr, "nineseats: %s\n", result.message.c_str());
    return result.written ? 0 : 1;
}

int play(const Options& options, gallery::StopSignals& signals, desktop::StartupTimes::Clock::time_point start) {
    stage::SdlBackend::WindowOptions window;
    window.title = "Nine Seats Hold'em";
    window.width = kWindowWidth;
    window.height = kWindowHeight;
    std::unique_ptr<stage::SdlBackend> backend = stage::SdlBackend::createWindow(window);
    if (!backend) {
        std::fprintf(stderr, "nineseats: cannot open a window (%s); try xvfb-run, or nineseats-sim without one\n",
                     SDL_GetError());
        return kNoDisplayStatus;
    }
    stage::Ref<desktop::StartupTimes> times = stage::make<desktop::StartupTimes>(start);
    times->windowOpened(backend->openTimes());
    const gallery::StopSignals::Forwarding forwarding(signals);
    // The audio device is opened once the first frame is on screen (see the present handler).
    auto audioBackend = std::make_unique<stage::SdlAudioBackend>(stage::SdlAudioBackend::OpenDevice::Later);
    stage::SdlAudioBackend* audio = audioBackend.get();  // owned by the Audio service
    stage::Audio::shared().setBackend(std::move(audioBackend));
    zq::ZQServerHelper::setDesktopHost(std::make_shared<desktop::DesktopHost>());

    times->watch();
    backend->setPresentHandler([&times, audio] {
        times->framePresented();
        audio->startOpening();
    });
    // Big blocks mapped on their own once the logo is on screen (before it, reusing the
    // freed blocks of its own pictures' decoding makes the first frame come sooner): the
    // callback runs before each frame's drawing, so its second run follows the first frame.
    stage::Scheduler::shared().schedule(times.get(), "big blocks mapped", [&times, calls = 0](float) mutable {
        if (++calls < 2) return;
        stage::keepBigAllocationsMapped();
        stage::Scheduler::shared().unschedule(times.get(), "big blocks mapped");
    });
    const stage::Size pixels = backend->windowSize();
    // The phone's host creates its drawing surface here; the hook launches the application.
    times->launching();
    zq::StartUp::surfaceCreated(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    times->launched();
    int status = 0;
    if (!AppLauncher::isLaunched()) {
        std::fprintf(stderr, "nineseats: the game could not start (see the log above)\n");
        status = 1;
    } else {
        desktop::ForegroundTracker foreground(&tellApplication);
        backend->setForegroundHandler([&foreground](bool shown) { foreground.setMinimised(!shown); });
        SDL_AddEventWatch(&watchFocus, &foreground);
        if (options.seconds > 0) {
            stage::Scheduler::shared().schedule(
                times.get(), "quit", [](float) { stage::Stage::instance().end(); }, static_cast<float>(options.seconds));
        }
        backend->run();
        SDL_DelEventWatch(&watchFocus, &foreground);
        backend->setForegroundHandler({});
        if (!AppLauncher::isLaunched()) {  // the menu behind the logo could not be built
            std::fprintf(stderr, "nineseats: the game could not start (see the log above)\n");
            status = 1;
        }
    }
    // The scenes leave first (the bonus timer stores its countdown), then the store is flushed.
    stage::Stage::instance().reset();
    poker::GameStore::get().flush();
    backend->setPresentHandler({});
    times = nullptr;
    zq::ZQServerHelper::setDesktopHost(nullptr);
    stage::Audio::shared().setBackend(nullptr);
    if (const int signal = signals.received()) {
        std::fprintf(stderr, "nineseats: stopped by signal %d\n", signal);
        return kSignalStatusBase + signal;
    }
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    const auto start = desktop::StartupTimes::Clock::now();
    // First: every thread started later inherits the blocked stop signals.
    gallery::StopSignals signals;
    Options options;
    bool help = false;
    if (!parse(argc, argv, options, help)) return kUsageStatus;
    if (help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (!options.exportPath.empty()) return exportHistory(options);
    if (!hasDisplay()) {
        std::fputs("nineseats: no display (DISPLAY is not set): run it as 'xvfb-run build/desktop/nineseats', "
                   "or play without a window with nineseats-sim\n",
                   stderr);
        return kNoDisplayStatus;
    }
    useGeneratedAssets();
    // Decoded while the window opens.
    AppLauncher::prefetchLogo();
    return play(options, signals, start);
}
