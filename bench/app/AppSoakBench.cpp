// Resident memory over a long session of the whole application without a display: the
// application launched as the host launches it (logo, menu with its prepared table), Play
// pressed, then the table played hand after hand with 1/60 s frames as fast as they run,
// computer turns decided on the calling thread. VmRSS is read from /proc/self/status at
// the start of play and after every minute of game time; the series goes to stderr and
// the chosen points (start, 5, 10, 20, 30, 60, 120 minutes, the end) become counters. The argument
// is the number of minutes of game time. Beside it, the heap in use (malloc's own count,
// mallinfo2) at the start of play and at the end, and how much of it is the headless
// backend's copies of the textures' pixels (which a real window keeps in the graphics
// driver instead): without a display there is no graphics stack, so the rest is the
// game's own.

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "../scenes/TableRig.h"
#include "app/AppLauncher.h"
#include "stage/base/BigAllocations.h"
#include "scenes/MenuScene.h"
#include "stage/headless/HeadlessBackend.h"

namespace {

using benchtable::kFrame;

constexpr int kFramesPerMinute = 60 * 60;
constexpr float kSceneWaitSeconds = 15.0f;  // the logo's 2.5 s and a transition fit well within it
constexpr int kReportedMinutes[] = {5, 10, 20, 30, 60, 120};

// VmRSS of this process in MB, or -1.
double residentMb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    }
    return -1.0;
}

// Bytes malloc has handed out and not had back, in MiB.
// Blocks in use from the arenas and those mapped on their own (the big ones).
double heapInUseMb() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

template <class T>
T* onScreen() {
    const stage::Stage& stage = stage::Stage::instance();
    const stage::Scene* scene = stage.getRunningScene();
    if (!scene || stage.isInTransition()) return nullptr;
    for (stage::Node* child : scene->getChildren())
        if (auto* found = dynamic_cast<T*>(child)) return found;
    return nullptr;
}

template <class T>
T* stepUntilOnScreen(stage::HeadlessBackend& backend) {
    for (int i = 0; i < static_cast<int>(kSceneWaitSeconds / kFrame); ++i) {
        if (T* found = onScreen<T>()) return found;
        backend.step(kFrame);
    }
    return onScreen<T>();
}

void BM_AppResidentMemory(benchmark::State& state) {
    stage::keepBigAllocationsMapped();  // as the desktop program does once its logo is up
    if (benchtable::assetDir().empty()) {
        state.SkipWithError("no generated assets beside the build (the 'assets' target)");
        return;
    }
    const int minutes = static_cast<int>(state.range(0));
    for (auto _ : state) {
        benchtable::GameWorld world;
        benchtable::TurnMode turns(true);
        stage::HeadlessBackend backend;
        backend.setRecording(false);
        AppLauncher::launch(1024, 600);
        MenuScene* menu = AppLauncher::isLaunched() ? stepUntilOnScreen<MenuScene>(backend) : nullptr;
        if (!menu || !menu->getPlayButton()) {
            state.SkipWithError("the application did not reach its menu");
            AppLauncher::resetForTesting();
            return;
        }
        const stage::ControlButton* play = menu->getPlayButton();
        const stage::Size size = play->getContentSize();
        backend.tap(play->convertToWorldSpace(stage::Vec2(size.width * 0.5f, size.height * 0.5f)));
        GameScene* table = stepUntilOnScreen<GameScene>(backend);
        if (!table) {
            state.SkipWithError("Play did not bring the table on screen");
            AppLauncher::resetForTesting();
            return;
        }
        benchtable::TablePlayer player(table, [&](float dt) { backend.step(dt); }, [&](stage::Vec2 at) { backend.tap(at); });
        std::vector<double> series{residentMb()};
        const double heapStart = heapInUseMb();
        const double texturesStart = static_cast<double>(backend.textureBytes()) / (1024.0 * 1024.0);
        std::fprintf(stderr, "minute 0: VmRSS %.1f MB, heap in use %.1f MiB (%.1f MiB of it texture pixels)\n",
                     series.back(), heapStart, texturesStart);
        for (int minute = 1; minute <= minutes; ++minute) {
            for (int i = 0; i < kFramesPerMinute; ++i) player.frame();
            series.push_back(residentMb());
            std::fprintf(stderr, "minute %d: VmRSS %.1f MB, %d hands\n", minute, series.back(), player.hands());
        }
        state.counters["rss_start_mb"] = series.front();
        for (int m : kReportedMinutes) {
            if (m <= minutes) state.counters["rss_" + std::to_string(m) + "min_mb"] = series[static_cast<std::size_t>(m)];
        }
        state.counters["rss_end_mb"] = series.back();
        state.counters["heap_start_mib"] = heapStart;
        state.counters["heap_end_mib"] = heapInUseMb();
        state.counters["texture_pixels_start_mib"] = texturesStart;
        state.counters["texture_pixels_end_mib"] = static_cast<double>(backend.textureBytes()) / (1024.0 * 1024.0);
        state.counters["hands"] = player.hands();
        state.counters["blocked_frames"] = player.blockedFrames();
        for (const auto& [name, count] : player.blockers()) std::fprintf(stderr, "dialog %s up for %d frames\n", name.c_str(), count);
        AppLauncher::resetForTesting();
    }
}
BENCHMARK(BM_AppResidentMemory)->Arg(3)->Arg(30)->Arg(120)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
