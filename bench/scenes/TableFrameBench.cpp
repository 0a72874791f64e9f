// Main-thread time of one table frame during hands, on the generated assets: the table
// built as the menu prepares it, brought on screen and played on, computer turns decided
// on the calling thread inside the frame. Headless (nothing drawn, draw calls not
// recorded) and drawn off-screen by SDL's software renderer. Then whole runs of 200 hands
// at normal timing with 1/60 s frames, thinking inside the frame or on the seats' threads
// (the main thread only applies their answers): mean, p99 and max frame time, and what
// the slowest frames did.

#include <benchmark/benchmark.h>

#include <cstdio>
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
constexpr std::size_t kSlowestShown = 5;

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

// Arg 1: turns on the calling thread; arg 0: on the seats' threads.
void BM_TableRun200Hands(benchmark::State& state) {
    if (benchtable::assetDir().empty()) {
        state.SkipWithError("no generated assets beside the build (the 'assets' target)");
        return;
    }
    const bool onCallingThread = state.range(0) != 0;
    for (auto _ : state) {
        benchtable::GameWorld world;
        benchtable::TurnMode turns(onCallingThread);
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
        TablePlayer player(table.get(), step, [&](stage::Vec2 at) { backend.tap(at); });
        player.setPace([&turns](poker::Game* game) { turns.pace(game); });
        FrameStats stats;
        for (int i = 0; i < kRunFrameLimit && player.hands() < kRunHands; ++i) {
            turns.noWait(table->getGame());
            stats.frames.push_back(player.frame());
        }
        state.counters["hands"] = player.hands();
        state.counters["frames"] = static_cast<double>(stats.frames.size());
        state.counters["blocked_frames"] = player.blockedFrames();
        state.counters["mean_ms"] = stats.mean();
        state.counters["p99_ms"] = stats.percentile(0.99);
        state.counters["max_ms"] = stats.percentile(1.0);
        for (const FrameNote& f : stats.slowest(kSlowestShown)) {
            std::fprintf(stderr, "%s: slow frame %.2f ms in hand %d: %s\n", onCallingThread ? "calling-thread" : "threads",
                         f.ms, f.hand, f.describe().c_str());
        }
        for (const auto& [name, count] : player.blockers()) std::fprintf(stderr, "dialog %s up for %d frames\n", name.c_str(), count);
        benchtable::leave(table, step);
    }
}
BENCHMARK(BM_TableRun200Hands)->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
