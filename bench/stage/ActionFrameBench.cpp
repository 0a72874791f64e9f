// One headless frame of a scene of 2,000 sprites, each running a repeat-forever sequence of
// moves, fades, a wait and a callback: the whole frame (input, scheduler, actions, draw
// pass, release pool, draw calls not recorded), and the action pass alone.

#include <benchmark/benchmark.h>

#include <vector>

#include "stage/scene/ActionManager.h"
#include "stage/render/Image.h"
#include "stage/base/Ref.h"
#include "stage/scene/Scene.h"
#include "stage/scene/Sprite.h"
#include "stage/scene/Stage.h"
#include "stage/render/TextureCache.h"
#include "stage/actions/Actions.h"
#include "stage/headless/HeadlessBackend.h"

namespace {

constexpr int kNodes = 2000;
constexpr float kFrame = 1.0f / 60.0f;

// A scene of kNodes sprites, each with its own looping animation, on a fresh Stage.
class AnimatedScene {
public:
    AnimatedScene() {
        stage::Stage::instance().reset();
        backend_.setRecording(false);
        stage::Texture* texture = stage::TextureCache::shared().addImage(stage::Image(16, 16), "bench/chip");
        scene_ = stage::Scene::create();
        stage::Stage::instance().runWithScene(scene_.get());
        for (int i = 0; i < kNodes; ++i) {
            stage::Sprite* node = stage::Sprite::createWithTexture(texture);
            node->setPosition(static_cast<float>(i % 64) * 16.0f, static_cast<float>(i / 64) * 16.0f);
            scene_->addChild(node);
            // Phases spread the step changes over many frames.
            const float wait = 0.05f + static_cast<float>(i % 17) * 0.01f;
            node->runAction(stage::RepeatForever::create(stage::Sequence::create({
                stage::MoveBy::create(0.5f, stage::Vec2(8.0f, 0.0f)),
                stage::FadeTo::create(0.25f, 128),
                stage::DelayTime::create(wait),
                stage::CallFunc::create([this] { ++callbacks_; }),
                stage::MoveBy::create(0.5f, stage::Vec2(-8.0f, 0.0f)),
                stage::FadeTo::create(0.25f, 255),
            })));
        }
        backend_.step(kFrame);  // drains the factories' references
    }
    ~AnimatedScene() {
        scene_ = nullptr;
        stage::Stage::instance().reset();
    }

    void frame() { backend_.step(kFrame); }
    long callbacks() const { return callbacks_; }

private:
    stage::HeadlessBackend backend_;
    stage::Ref<stage::Scene> scene_;
    long callbacks_ = 0;
};

void BM_FrameOf2000AnimatedSprites(benchmark::State& state) {
    AnimatedScene scene;
    for (auto _ : state) scene.frame();
    state.counters["callbacks"] = static_cast<double>(scene.callbacks());
    state.SetItemsProcessed(state.iterations() * kNodes);
}
BENCHMARK(BM_FrameOf2000AnimatedSprites)->Unit(benchmark::kMicrosecond);

void BM_ActionPassOf2000Nodes(benchmark::State& state) {
    AnimatedScene scene;
    for (auto _ : state) stage::ActionManager::shared().update(kFrame);
    state.SetItemsProcessed(state.iterations() * kNodes);
}
BENCHMARK(BM_ActionPassOf2000Nodes)->Unit(benchmark::kMicrosecond);

}  // namespace
