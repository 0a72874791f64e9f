// One headless frame of a scene of 2,000 sprites, each with a per-frame update that moves
// it: the whole frame (input, scheduler, actions, draw pass, release pool) with the draw
// calls recorded and without, then the scheduler pass and the draw pass alone.

#include <benchmark/benchmark.h>

#include <cmath>

#include "stage/scene/DrawList.h"
#include "stage/render/Image.h"
#include "stage/base/Ref.h"
#include "stage/scene/Scene.h"
#include "stage/base/Scheduler.h"
#include "stage/scene/Sprite.h"
#include "stage/scene/Stage.h"
#include "stage/render/TextureCache.h"
#include "stage/headless/HeadlessBackend.h"

namespace {

constexpr int kNodes = 2000;
constexpr float kFrame = 1.0f / 60.0f;

// Bobs up and down from its update, as a widget with its own per-frame work does.
class Bobbing : public stage::Sprite {
public:
    static Bobbing* create(stage::Texture* texture, float phase) {
        stage::Ref<Bobbing> s = stage::adopt(new Bobbing(phase));
        return s->initWithTexture(texture) ? s.autorelease() : nullptr;
    }
    void update(float dt) override {
        time_ += dt;
        setPositionY(base_ + 4.0f * std::sin(time_ * 3.0f + phase_));
    }
    void setBase(float y) { base_ = y; }

private:
    explicit Bobbing(float phase) : phase_(phase) {}
    float phase_;
    float time_ = 0.0f;
    float base_ = 0.0f;
};

class UpdatingScene {
public:
    explicit UpdatingScene(bool recording) {
        stage::Stage::instance().reset();
        backend_.setRecording(recording);
        stage::Texture* texture = stage::TextureCache::shared().addImage(stage::Image(16, 16), "bench/square");
        scene_ = stage::Scene::create();
        stage::Stage::instance().runWithScene(scene_.get());
        // Two layers of parents, as widgets group their parts.
        for (int g = 0; g < kNodes / 20; ++g) {
            stage::Node* group = stage::Node::create();
            group->setPosition(static_cast<float>(g % 10) * 100.0f, static_cast<float>(g / 10) * 60.0f);
            scene_->addChild(group);
            for (int i = 0; i < 19; ++i) {
                Bobbing* s = Bobbing::create(texture, static_cast<float>(i));
                s->setPosition(static_cast<float>(i) * 5.0f, 0.0f);
                s->setBase(static_cast<float>(i % 3) * 10.0f);
                s->setOpacity(static_cast<std::uint8_t>(128 + i));
                group->addChild(s, i % 3);
                s->scheduleUpdate();
            }
        }
        backend_.step(kFrame);  // drains the factories' references
    }
    ~UpdatingScene() {
        scene_ = nullptr;
        stage::Stage::instance().reset();
    }
    void frame() { backend_.step(kFrame); }

private:
    stage::HeadlessBackend backend_;
    stage::Ref<stage::Scene> scene_;
};

void BM_FrameOf2000UpdatingSprites(benchmark::State& state) {
    UpdatingScene scene(state.range(0) != 0);
    for (auto _ : state) scene.frame();
    state.SetItemsProcessed(state.iterations() * kNodes);
}
BENCHMARK(BM_FrameOf2000UpdatingSprites)->ArgName("recorded")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_SchedulerPassOf2000Updates(benchmark::State& state) {
    UpdatingScene scene(false);
    for (auto _ : state) stage::Scheduler::shared().update(kFrame);
    state.SetItemsProcessed(state.iterations() * kNodes);
}
BENCHMARK(BM_SchedulerPassOf2000Updates)->Unit(benchmark::kMicrosecond);

void BM_DrawPassOf2000Sprites(benchmark::State& state) {
    UpdatingScene scene(false);
    stage::DrawList list;
    stage::Scene* running = stage::Stage::instance().getRunningScene();
    for (auto _ : state) {
        list.begin(stage::AffineTransform{1, 0, 0, -1, 0, 600});
        running->visit(list);
        list.end();
        benchmark::DoNotOptimize(list.vertices().data());
    }
    state.SetItemsProcessed(state.iterations() * kNodes);
}
BENCHMARK(BM_DrawPassOf2000Sprites)->Unit(benchmark::kMicrosecond);

}  // namespace
