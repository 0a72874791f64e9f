#include "stage/scene/TransitionScene.h"

#include <algorithm>

#include "stage/base/Log.h"
#include "stage/scene/Stage.h"
#include "stage/input/TouchDispatcher.h"

namespace stage {

bool TransitionScene::initWithDuration(float seconds, Scene* in) {
    if (!Scene::init()) return false;
    if (!in) {
        STAGE_LOG_ERROR_AT("stage/TransitionScene");
        return false;
    }
    in_ = in;
    duration_ = std::max(0.0f, seconds);
    return true;
}

float TransitionScene::getProgress() const {
    if (finished_) return 1.0f;
    return duration_ > 0.0f ? std::min(1.0f, elapsed_ / duration_) : 1.0f;
}

void TransitionScene::start(Scene* out) {
    if (out && out == in_.get()) {
        // A hand-over to the scene already on screen: it leaves and comes straight back
        // (without a clean-up, so its actions go on), and nothing fades out over it.
        out->onExitTransitionDidStart();
        out->onExit();
        out = nullptr;
    }
    out_ = out;
    started_ = true;
    TouchDispatcher::shared().setEnabled(false);
    onEnter();
    if (out_) out_->onExitTransitionDidStart();
    in_->onEnter();
    onStart();
    onProgress(0.0f);
    scheduleUpdate();
}

void TransitionScene::update(float dt) {
    if (finished_) return;
    elapsed_ += dt;
    onProgress(getProgress());
    if (elapsed_ >= duration_) finish();
}

void TransitionScene::finish() {
    if (finished_ || !started_) return;
    finished_ = true;
    Ref<TransitionScene> keep = this;  // the Stage drops its reference below
    onProgress(1.0f);
    onFinish();
    if (out_) {
        out_->onExit();
        out_->cleanup();
    }
    TouchDispatcher::shared().setEnabled(true);
    in_->onEnterTransitionDidFinish();
    onExit();
    cleanup();
    Stage::instance().transitionFinished(this);
    // Let go at the end of the frame, not under whatever called finish().
    if (out_) out_.autorelease();
}

void TransitionScene::visit(DrawList& list) {
    if (!isVisible()) return;
    in_->visit(list);
    if (out_ && !finished_) out_->visit(list);
}

}  // namespace stage
