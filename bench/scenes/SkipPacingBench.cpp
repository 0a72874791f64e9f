// How long the player waits after folding: wall-clock seconds from the human's fold to its
// next decision, at normal speed with the seats' real think time on their own threads,
// the table headless on the generated assets with frames kept to the wall clock (1/60 s
// apart). Without the skip, and with "Skip to next hand" pressed (the key S) as soon as it
// shows. One iteration is one fold; the human folds at its first turn of every hand. The
// time reported is to the next decision; to_next_deal_s is the mean part of it until the
// next hand is dealt (the rest is the deal and the seats before the human, at normal pace).
//
//   build/bench/scenes-bench --benchmark_filter=FoldToNextDecision

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "TableRig.h"
#include "profile/Settings.h"
#include "scenes/GameSceneLayout.h"
#include "scenes/TableShortcutsLayout.h"
#include "stage/headless/HeadlessBackend.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr float kTurnLimitSeconds = 600.0f;  // of game time, to the next decision

// Frames kept to the wall clock, with what a player does at them: celebrations closed,
// free chips taken.
class RealTimeTable {
public:
    RealTimeTable(stage::HeadlessBackend& backend, GameScene* table) : backend_(backend), table_(table) {}

    void frame() {
        for (stage::Node* child : table_->getChildren()) {
            auto* levelUp = dynamic_cast<poker::DialogLevelUp*>(child);
            if (levelUp && levelUp->isListening() && !levelUp->isDismissing()) backend_.tap(benchtable::kEmptyFelt);
            auto* freeChips = dynamic_cast<poker::DialogGetFreeChips*>(child);
            if (freeChips && !freeChips->isDismissing() && freeChips->getYesButton())
                freeChips->onButtonClicked(freeChips->getYesButton(), stage::ControlEvent::TouchUpInside);
        }
        backend_.step(benchtable::kFrame);
        next_ += std::chrono::microseconds(static_cast<long>(benchtable::kFrame * 1e6f));
        const Clock::time_point now = Clock::now();
        if (next_ < now) next_ = now;  // a slow frame is not made up for
        std::this_thread::sleep_until(next_);
    }
    bool runUntil(const std::function<bool()>& done) {
        for (int i = 0; i < static_cast<int>(kTurnLimitSeconds / benchtable::kFrame); ++i) {
            if (done()) return true;
            frame();
        }
        return done();
    }

private:
    stage::HeadlessBackend& backend_;
    GameScene* table_;
    Clock::time_point next_ = Clock::now();
};

void BM_FoldToNextDecision(benchmark::State& state) {
    const bool skip = state.range(0) != 0;
    if (benchtable::assetDir().empty()) {
        state.SkipWithError("no generated assets beside the build (the 'assets' target)");
        return;
    }
    benchtable::GameWorld world;
    Settings::setGameSpeed(GAME_SPEED_NORMAL);
    Settings::setNoTimer(true);
    Settings::setMaxPlayers(9);
    benchtable::TurnMode turns(false);  // the seats' own threads; their clocks are left real
    stage::HeadlessBackend backend;
    backend.setRecording(false);
    stage::Ref<stage::Scene> scene = stage::Scene::create();
    stage::Stage::instance().runWithScene(scene.get());
    const benchtable::TablePlayer::Step step = [&](float dt) { backend.step(dt); };
    GameScene::setMenuSceneMaker([] { return stage::Scene::create(); });
    stage::Ref<GameScene> table = GameScene::create();
    if (!table) {
        state.SkipWithError("the table could not be built");
        return;
    }
    RealTimeTable frames(backend, table.get());
    if (!frames.runUntil([&] { return !table->getPendingWinners().empty(); })) {
        state.SkipWithError("the unseen first hand did not end");
        return;
    }
    scene->addChild(table.get());
    int skipped = 0;
    double longest = 0.0;
    double toDeal = 0.0;  // summed: from the fold to the next deal
    for (auto _ : state) {
        if (!frames.runUntil([&] { return table->isHumanTurn(); })) {
            state.SkipWithError("the human was not asked to act");
            break;
        }
        table->onKeyPressed(table_layout::FOLD_KEY);
        const Clock::time_point folded = Clock::now();
        const long long hand = table->getSession()->handsDealt();
        bool pressed = false;
        bool dealt = false;
        const bool asked = frames.runUntil([&] {
            if (skip && !pressed && table->getSkipHand().isShown()) {
                pressed = table->onKeyPressed(table_shortcuts::SKIP_KEY);
                skipped += pressed ? 1 : 0;
            }
            if (!dealt && table->getSession()->handsDealt() > hand) {
                dealt = true;
                toDeal += std::chrono::duration<double>(Clock::now() - folded).count();
            }
            return dealt && table->isHumanTurn();
        });
        const double seconds = std::chrono::duration<double>(Clock::now() - folded).count();
        if (!asked) {
            state.SkipWithError("no next decision");
            break;
        }
        state.SetIterationTime(seconds);
        longest = std::max(longest, seconds);
    }
    state.counters["skipped"] = skipped;
    state.counters["longest_s"] = longest;
    state.counters["to_next_deal_s"] = state.iterations() ? toDeal / static_cast<double>(state.iterations()) : 0.0;
    benchtable::leave(table, step);
}
BENCHMARK(BM_FoldToNextDecision)
    ->ArgName("skip")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(4)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

}  // namespace
