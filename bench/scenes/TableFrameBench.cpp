// Main-thread time of one table frame during hands, on the generated assets: the table
// built as the menu prepares it, brought on screen and played on, computer turns decided
// on the calling thread inside the frame. Headless (nothing drawn, draw calls not
// recorded) and drawn off-screen by SDL's software renderer. Then whole runs of 200 hands
// at normal timing with 1/60 s frames, thinking inside the frame or on the seats' threads
// (the main thread only applies their answers): min, median, mean, p99 and max of the
// main thread's CPU time per frame, the frames over kSlowFrameMs, pictures decoded on the
// main thread, draw calls and texture switches per drawn frame, and what the slowest did;
// apart, the slowest of the unseen frames before arrival (the build, the first hand, the
// preloads' uploads).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>
#include <memory>

#include "TableRig.h"
#include "stage/headless/HeadlessBackend.h"
#include "stage/sdl/SdlBackend.h"

namespace {

using benchtable::FrameNote;
using benchtable::FrameStats;
using benchtable::TablePlayer;

constexpr int kRunHands = 200;
constexpr int kRunFrameLimit = 60 * 60 * 60 * 3;  // three hours of game time
constexpr std::size_t kSlowestShown = 8;
constexpr double kSlowFrameMs = 4.0;

// One frame per iteration, timed around the step.
void playFrames(benchmark::State& state, GameScene* table, const TablePlayer::Step& step,
                const TablePlayer::Tap& tap) {
    TablePlayer player(table, step, tap);
    FrameStats stats;
    for (auto _ : state) {
        const FrameNote note = player.frame();
        state.SetIterationTime(note.ms / 1000.0);
        stats.frames.push_back(note);
    }
    state.counters["hands"] = player.hands();
    state.counters["max_ms"] = stats.percentile(1.0);
}

void BM_TableFrameHeadless(benchmark::State& state) {
    if (benchtable::assetDir().empty()) {
        state.SkipWithError("no generated assets beside the build (the 'assets' target)");
        return;
    }
    benchtable::GameWorld world;
    benchtable::TurnMode turns(true);
    stage::HeadlessBackend backend;
    backend.setRecording(false);
    stage::Ref<stage::Scene> scene = stage::Scene::create();
    stage::Stage::instance().runWithScene(scene.get());
    const TablePlayer::Step step = [&](float dt) { backend.step(dt); };
    stage::Ref<GameScene> table = benchtable::arriveAt(scene.get(), step, turns);
    if (!table) {
        state.SkipWithError("the table could not be built or its first hand did not end");
        return;
    }
    playFrames(state, table.get(), step, [&](stage::Vec2 at) { backend.tap(at); });
    benchtable::leave(table, step);
}
BENCHMARK(BM_TableFrameHeadless)->Iterations(20000)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_TableFrameSoftware(benchmark::State& state) {
    if (benchtable::assetDir().empty()) {
        state.SkipWithError("no generated assets beside the build (the 'assets' target)");
        return;
    }
    benchtable::GameWorld world;
    benchtable::TurnMode turns(true);
    auto backend = stage::SdlBackend::createOffscreen(1024, 600);
    if (!backend) {
        state.SkipWithError("no software renderer");
        return;
    }
    stage::Ref<stage::Scene> scene = stage::Scene::create();
    stage::Stage::instance().runWithScene(scene.get());
    const TablePlayer::Step step = [&](float dt) { backend->step(dt); };
    stage::Ref<GameScene> table = benchtable::arriveAt(scene.get(), step, turns);
    if (!table) {
        state.SkipWithError("the table could not be built or its first hand did not end");
        return;
    }
    playFrames(state, table.get(), step, nullptr);
    benchtable::leave(table, step);
    scene = nullptr;
    stage::Stage::instance().reset();
    backend.reset();
}
BENCHMARK(BM_TableFrameSoftware)->Iterations(3000)->UseManualTime()->Unit(benchmark::kMillisecond);

// First arg 1: turns on the calling thread; 0: on the seats' threads. Second arg 1: the
// pictures from the generator's atlases (as the game draws them); 0: each from its file.
void BM_TableRun200Hands(benchmark::State& state) {
    if (benchtable::assetDir().empty()) {
        state.SkipWithError("no generated assets beside the build (the 'assets' target)");
        return;
    }
    const bool onCallingThread = state.range(0) != 0;
    const bool atlases = state.range(1) != 0;
    const std::string label = std::string(onCallingThread ? "calling-thread" : "threads") + (atlases ? "+atlases" : "");
    for (auto _ : state) {
        benchtable::GameWorld world(atlases);
        benchtable::TurnMode turns(onCallingThread);
        stage::HeadlessBackend backend;
        backend.setRecording(false);
        stage::Ref<stage::Scene> scene = stage::Scene::create();
        stage::Stage::instance().runWithScene(scene.get());
        const TablePlayer::Step step = [&](float dt) { backend.step(dt); };
        std::vector<double> unseen;
        stage::Ref<GameScene> table = benchtable::arriveAt(scene.get(), step, turns, &unseen);
        if (!table) {
            state.SkipWithError("the table could not be built or its first hand did not end");
            return;
        }
        state.counters["unseen_frames"] = static_cast<double>(unseen.size());
        state.counters["unseen_max_ms"] = unseen.empty() ? 0.0 : *std::max_element(unseen.begin(), unseen.end());
        TablePlayer player(table.get(), step, [&](stage::Vec2 at) { backend.tap(at); });
        player.setPace([&turns](poker::Game* game) { turns.pace(game); });
        FrameStats stats;
        std::vector<double> calls, switches;  // of the frames drawn
        for (int i = 0; i < kRunFrameLimit && player.hands() < kRunHands; ++i) {
            turns.noWait(table->getGame());
            const std::uint64_t drawn = backend.frameCount();
            stats.frames.push_back(player.frame());
            if (backend.frameCount() != drawn) {
                calls.push_back(backend.lastFrameCounts().calls);
                switches.push_back(backend.lastFrameCounts().textureSwitches);
            }
        }
        state.counters["hands"] = player.hands();
        state.counters["frames"] = static_cast<double>(stats.frames.size());
        state.counters["blocked_frames"] = player.blockedFrames();
        state.counters["min_ms"] = stats.percentile(0.0);
        state.counters["median_ms"] = stats.percentile(0.5);
        state.counters["mean_ms"] = stats.mean();
        state.counters["p99_ms"] = stats.percentile(0.99);
        state.counters["max_ms"] = stats.percentile(1.0);
        state.counters["over_4ms"] = static_cast<double>(stats.countOver(kSlowFrameMs));
        state.counters["main_decodes"] = static_cast<double>(stats.decodes());
        state.counters["median_draws"] = benchtable::median(calls);
        state.counters["max_draws"] = calls.empty() ? 0.0 : *std::max_element(calls.begin(), calls.end());
        state.counters["median_tex_switches"] = benchtable::median(switches);
        for (const FrameNote& f : stats.slowest(kSlowestShown)) {
            std::fprintf(stderr, "%s: slow frame %.2f ms in hand %d: %s\n", label.c_str(), f.ms, f.hand,
                         f.describe().c_str());
        }
        for (const auto& [name, count] : player.blockers()) std::fprintf(stderr, "dialog %s up for %d frames\n", name.c_str(), count);
        benchtable::leave(table, step);
    }
}
BENCHMARK(BM_TableRun200Hands)->Args({1, 1})->Args({0, 1})->Args({1, 0})->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
