/*
 * Drives the program frame by frame: queued input, then timers and actions, then a pending scene
 * change, then drawing, then the release of pooled objects. Inject calls and replaceScene only
 * record what is wanted, and advance() acts on it at a fixed point of the frame. Drawing happens
 * when the shared redraw flag was raised, so code that changes the picture must raise it. Scene
 * changes call the exit hooks of the old scene before the enter hooks of the new one, unless a
 * TransitionScene takes over the exchange.
 */
#include "stage/scene/Stage.h"

#include <algorithm>
#include <cmath>

#include "stage/scene/ActionManager.h"
#include "stage/render/Backend.h"
#include "stage/input/BackKeyDispatcher.h"
#include "stage/base/Log.h"
#include "stage/base/RedrawFlag.h"
#include "stage/base/ReleasePool.h"
#include "stage/scene/Scene.h"
#include "stage/base/Scheduler.h"
#include "stage/base/Utf8.h"
#include "stage/render/TextureCache.h"
#include "stage/input/TouchDispatcher.h"
#include "stage/scene/TransitionScene.h"

namespace stage {

Stage& Stage::instance() {
    // Never destroyed: scenes still running at exit stay reachable.
    static Stage* stage = new Stage();
    return *stage;
}

Stage::Stage() { updateScale(); }

void Stage::attachBackend(Backend* backend) {
    backend_ = backend;
    RedrawFlag::raise();
    Backend::setCurrent(backend);
    // With a null backend the last frame size stays, and drawFrame() records its list without
    // submitting it.
    if (backend) setFrameSize(backend->windowSize());
}

// --- Sizes ----------------------------------------------------------------------------

void Stage::setDesignResolution(Size design, FitPolicy policy) {
    // updateScale() divides by both sides, so an empty design size must never be stored.
    if (design.width <= 0 || design.height <= 0) {
        STAGE_LOG_ERROR_AT("stage/Stage");
        return;
    }
    design_ = design;
    policy_ = policy;
    updateScale();
    RedrawFlag::raise();
}

void Stage::setFrameSize(Size frame) {
    // A zero side would make a scale of 0, and windowToDesign() could not invert the transform.
    if (frame.width <= 0 || frame.height <= 0) return;
    if (frame != frame_) RedrawFlag::raise();
    frame_ = frame;
    updateScale();
}

void Stage::updateScale() {
    scaleX_ = frame_.width / design_.width;
    scaleY_ = frame_.height / design_.height;
    viewOrigin_ = Vec2();
    // ShowAll takes the smaller scale and centres the rest. A 1024 x 600 design in a 1920 x 1080
    // frame has scales 1.875 and 1.8; 1.8 wins, the picture is 1843.2 wide, and the origin is
    // (38.4, 0). Otherwise each axis keeps its own scale and the frame is filled.
    if (policy_ == FitPolicy::ShowAll) {
        const float s = std::min(scaleX_, scaleY_);
        scaleX_ = scaleY_ = s;
        viewOrigin_ = Vec2((frame_.width - design_.width * s) * 0.5f, (frame_.height - design_.height * s) * 0.5f);
    }
}

PixelRect Stage::windowPixels() const {
    // Rounded up so that a fractional frame size still covers its last, partial pixel.
    return {0, 0, static_cast<int>(std::ceil(frame_.width)), static_cast<int>(std::ceil(frame_.height))};
}

AffineTransform Stage::designToWindowTransform() const {
    // y flips: design's bottom edge is the window's bottom row.
    return {scaleX_, 0.0f, 0.0f, -scaleY_, viewOrigin_.x, viewOrigin_.y + design_.height * scaleY_};
}

// With a 600 high design at scale 1.8 and no vertical margin, y = 0 lands at 1080 and y = 600 at
// 0.
Vec2 Stage::designToWindow(Vec2 designPoint) const { return designToWindowTransform().apply(designPoint); }

Vec2 Stage::windowToDesign(Vec2 windowPoint) const { return designToWindowTransform().inverse().apply(windowPoint); }

// --- Loop -----------------------------------------------------------------------------

void Stage::advance(float dt) {
    // An ended stage does nothing until runWithScene() or reset() clears the flag.
    if (ended_) return;
    dt = std::max(0.0f, dt);
    processInput();
    // A handler ended the program. The rest of the frame is skipped, but the pool must still be
    // drained, because end() leaves the old scene there.
    if (ended_) {
        ReleasePool::shared().drain();
        return;
    }
    // Pausing stops texture deliveries, timers and actions only; input, scene changes and drawing
    // go on.
    if (!paused_) {
        TextureCache::shared().deliverCompletions();
        Scheduler::shared().update(dt);
        ActionManager::shared().update(dt);
    }
    // Placed after input, timers and actions, so a replaceScene() from any of them takes effect in
    // this frame, once the calling handler has returned.
    if (next_) switchScene();
    // A transition draws its own progress every frame, through no node's setter.
    if (isInTransition()) RedrawFlag::raise();
    if (RedrawFlag::take()) {
        drawFrame();
    } else if (redrawCheck_) {
        checkStillFrame();
    }
    // Pictures asked for while the scenes were built are decoded from now on.
    TextureCache::shared().startDeferredDecodes();
    // Last, so that objects autoreleased during the frame outlive its drawing.
    ReleasePool::shared().drain();
    ++frames_;
}

void Stage::setClearColor(Color4B color) {
    if (color != clearColor_) RedrawFlag::raise();
    clearColor_ = color;
}

void Stage::setNeedsRedraw() { RedrawFlag::raise(); }

// Returns 0 when a frame is wanted now and -1 when ended, or paused with nothing to handle. The
// order of the tests mirrors advance(): input, scene changes and drawing count even while paused,
// whereas loads, actions and timers count only when not paused.
double Stage::secondsUntilDue() const {
    if (ended_) return -1.0;
    if (RedrawFlag::isRaised() || !events_.empty() || next_ || isInTransition()) return 0.0;
    if (paused_) return -1.0;
    if (TextureCache::shared().pendingLoadCount() > 0 || ActionManager::shared().hasUnpausedActions()) return 0.0;
    return Scheduler::shared().secondsUntilDue();
}

// Records the scene into a scratch list and compares it with the last one drawn. A difference
// means that something changed the picture without raising the redraw flag; it is counted, logged
// and drawn. The comparison must come first, since drawFrame() overwrites drawList_.
void Stage::checkStillFrame() {
    DrawList now;
    now.begin(designToWindowTransform(), windowPixels());
    if (running_) running_->visit(now);
    if (now.sameAs(drawList_)) return;
    ++staleFrames_;
    STAGE_LOG_ERROR_AT("stage/Stage");
    drawFrame();
}

void Stage::drawFrame() {
    ++drawnFrames_;
    drawList_.begin(designToWindowTransform(), windowPixels());
    // Recorded even without a backend, so checkStillFrame() has a list to compare with.
    if (running_) running_->visit(drawList_);
    if (!backend_) return;
    backend_->beginFrame(drawList_.background().value_or(clearColor_));
    drawList_.submit(*backend_);
    backend_->endFrame();
}

void Stage::pause() { paused_ = true; }

void Stage::resume() {
    paused_ = false;
    RedrawFlag::raise();
}

void Stage::end() {
    ended_ = true;
    RedrawFlag::raise();
    next_ = nullptr;
    // Closes the entry without telling its handler; closeTextInput() makes no callback.
    if (textHandler_) closeTextInput(textHandler_);
    // running_ is emptied before the hooks run. A transition in progress is completed first, and
    // the scene it was bringing in is the one that leaves.
    if (Ref<Scene> scene = std::move(running_)) {
        if (auto* t = dynamic_cast<TransitionScene*>(scene.get()); t && !t->isFinished()) {
            t->finish();
            scene = t->getInScene();
            // Drops any scene that finish() may have left running.
            running_ = nullptr;
        }
        scene->onExitTransitionDidStart();
        scene->onExit();
        scene->cleanup();
        // Kept to the end of the frame: end() is usually called from one of its handlers.
        scene->retain();
        scene->autorelease();
    }
    // After the hooks, so events they inject are dropped too. With touches_ empty, later moves and
    // ends of those touches are ignored.
    events_.clear();
    touches_.clear();
}

void Stage::reset() {
    // Goes first, so the scene's exit hooks and cleanup run before the shared services are
    // emptied. It also sets ended_, which is cleared again below.
    end();
    Scheduler::shared().unscheduleAll();
    ActionManager::shared().removeAllActions();
    TouchDispatcher::shared().removeAllHandlers();
    TouchDispatcher::shared().setEnabled(true);
    BackKeyDispatcher::shared().removeAllHandlers();
    KeyDispatcher::shared().removeAllHandlers();
    TextureCache::shared().cancelPendingLoads();
    TextureCache::shared().removeAllTextures();
    // Frees the scene that end() left in the pool.
    ReleasePool::shared().drain();
    design_ = Size(1024.0f, 600.0f);
    policy_ = FitPolicy::ExactFit;
    frame_ = backend_ ? backend_->windowSize() : design_;
    updateScale();
    interval_ = 1.0 / 60.0;
    displayStats_ = false;
    paused_ = false;
    ended_ = false;
    frames_ = 0;
    drawnFrames_ = 0;
    staleFrames_ = 0;
    drawList_.begin(designToWindowTransform());
    RedrawFlag::raise();
}

// --- Scenes -------------------------------------------------------------------------

void Stage::runWithScene(Scene* scene) {
    if (!scene) {
        STAGE_LOG_ERROR_AT("stage/Stage");
        return;
    }
    // A running scene is never cut off here; the new one waits for the switch in advance().
    if (running_) {
        replaceScene(scene);
        return;
    }
    ended_ = false;
    // Set before the hooks, so code in onEnter() already finds this scene as the running one.
    running_ = scene;
    RedrawFlag::raise();
    if (auto* t = dynamic_cast<TransitionScene*>(scene)) {
        // There is no outgoing scene, and the enter hooks are not called from here for a
        // transition.
        t->start(nullptr);
        return;
    }
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
}

void Stage::replaceScene(Scene* scene) {
    if (!scene) {
        STAGE_LOG_ERROR_AT("stage/Stage");
        return;
    }
    if (!running_) {
        runWithScene(scene);
        return;
    }
    // Only noted: the caller is often a handler of the scene about to leave. Of several calls
    // before the switch the last wins, and the earlier scenes are dropped without entering.
    next_ = scene;
}

Scene* Stage::getVisibleScene() const {
    if (auto* t = dynamic_cast<TransitionScene*>(running_.get()); t && !t->isFinished()) return t->getInScene();
    return running_.get();
}

bool Stage::isInTransition() const {
    auto* t = dynamic_cast<TransitionScene*>(running_.get());
    return t && !t->isFinished();
}

void Stage::switchScene() {
    // Emptied before any hook runs, so a replaceScene() made by a hook is kept for the next frame.
    Ref<Scene> next = std::move(next_);
    // A transition still running is completed first, so hooks stay paired.
    if (auto* t = dynamic_cast<TransitionScene*>(running_.get()); t && !t->isFinished()) t->finish();
    // Read after finish(), since transitionFinished() may have put the incoming scene in running_.
    Ref<Scene> old = running_;
    // Asking for the scene already running calls no hooks. This also covers asking for the
    // incoming scene of a transition that was just completed.
    if (old == next) return;
    RedrawFlag::raise();
    if (auto* t = dynamic_cast<TransitionScene*>(next.get())) {
        // Set before start(), so that a transition finishing at once is recognised by
        // transitionFinished().
        running_ = next;
        t->start(old.get());
        return;
    }
    // The old scene leaves completely before the new one enters; the local reference keeps it
    // alive until both are done.
    if (old) {
        old->onExitTransitionDidStart();
        old->onExit();
        old->cleanup();
    }
    running_ = next;
    next->onEnter();
    next->onEnterTransitionDidFinish();
}

void Stage::transitionFinished(TransitionScene* transition) {
    RedrawFlag::raise();
    // A transition that is no longer the running scene, as during end(), must not put its incoming
    // scene back.
    if (running_.get() == transition) running_ = transition->getInScene();
}

// --- Input ------------------------------------------------------------------------------

void Stage::injectTouchBegan(int id, Vec2 p) { events_.push_back({EventKind::TouchBegan, id, p, {}}); }
// Touch points are queued in window coordinates; processTouch() converts them with the scale in
// force when the event is handled.
void Stage::injectTouchMoved(int id, Vec2 p) { events_.push_back({EventKind::TouchMoved, id, p, {}}); }
void Stage::injectTouchEnded(int id, Vec2 p) { events_.push_back({EventKind::TouchEnded, id, p, {}}); }
void Stage::injectTouchCancelled(int id, Vec2 p) { events_.push_back({EventKind::TouchCancelled, id, p, {}}); }
void Stage::injectBackKey() { events_.push_back({EventKind::Back, 0, {}, {}}); }
// The key travels in the id field, and processKey() casts it back.
void Stage::injectKey(Key key) { events_.push_back({EventKind::Key, static_cast<int>(key), {}, {}}); }
void Stage::injectWheel(float steps) { events_.push_back({EventKind::Wheel, 0, {}, {}, steps}); }
void Stage::injectText(const std::string& utf8) { events_.push_back({EventKind::Text, 0, {}, utf8}); }
void Stage::injectTextBackspace() { events_.push_back({EventKind::Backspace, 0, {}, {}}); }
void Stage::injectTextCommit() { events_.push_back({EventKind::Commit, 0, {}, {}}); }
void Stage::injectTextCancel() { events_.push_back({EventKind::Cancel, 0, {}, {}}); }

void Stage::processKey(const Event& e) {
    // Typing belongs to the open entry, and nothing on screen is settled mid-transition.
    if (isTextInputOpen() || next_ || isInTransition()) return;
    if (e.kind == EventKind::Key) {
        KeyDispatcher::shared().dispatchKey(static_cast<Key>(e.id));
    } else {
        KeyDispatcher::shared().dispatchWheel(e.amount);
    }
}

void Stage::processInput() {
    // Events injected by handlers while we dispatch wait for the next frame.
    std::deque<Event> batch;
    batch.swap(events_);
    // Any input forces a redraw, even when no handler reacts to it.
    if (!batch.empty()) RedrawFlag::raise();
    for (const Event& e : batch) {
        switch (e.kind) {
            case EventKind::TouchBegan:
            case EventKind::TouchMoved:
            case EventKind::TouchEnded:
            case EventKind::TouchCancelled: processTouch(e); break;
            case EventKind::Back:
                // Dropped while scenes change hands: both scenes' layers are registered
                // then, and the outgoing one may act on it (the menu ends the program).
                if (!next_ && !isInTransition()) BackKeyDispatcher::shared().dispatchBack();
                break;
            case EventKind::Key:
            case EventKind::Wheel: processKey(e); break;
            default: processText(e); break;
        }
        // After end() the rest of the batch is discarded, as its scene is gone.
        if (ended_) return;
    }
}

void Stage::processTouch(const Event& e) {
    const Vec2 p = windowToDesign(e.point);
    TouchDispatcher& dispatcher = TouchDispatcher::shared();
    if (e.kind == EventKind::TouchBegan) {
        if (auto lost = touches_.find(e.id); lost != touches_.end()) {
            // The end of the last touch with this id never came: its handlers let it go
            // first, or a pressed button would stay pressed for good.
            const Touch old = lost->second;
            // Copied and erased before the handlers run, so they find the old touch already gone
            // from the table.
            touches_.erase(lost);
            dispatcher.touchesCancelled({old});
        }
        Touch& t = touches_[e.id];
        t = Touch{e.id, p, p, p};
        dispatcher.touchesBegan({t});
        return;
    }
    auto it = touches_.find(e.id);
    if (it == touches_.end()) return;  // a move or end of a touch we never saw begin
    Touch t = it->second;
    // Moves from A to B and then to C report B as previous and C as current. An end event shifts
    // the locations in the same way.
    t.previousLocation = t.location;
    t.location = p;
    if (e.kind == EventKind::TouchMoved) {
        it->second = t;
        dispatcher.touchesMoved({t});
        return;
    }
    // Erased before dispatch, because a handler may call end(), which clears the map and would
    // invalidate the iterator.
    touches_.erase(it);
    if (e.kind == EventKind::TouchEnded) {
        dispatcher.touchesEnded({t});
    } else {
        dispatcher.touchesCancelled({t});
    }
}

void Stage::openTextInput(const TextInputRequest& request, TextInputHandler* handler) {
    if (!handler) {
        STAGE_LOG_ERROR_AT("stage/Stage");
        return;
    }
    // Another handler's entry is cancelled first. If it closes its entry from that callback, the
    // lines below still open the new one. The same handler reopening gets no callback; its request
    // and text are replaced.
    if (textHandler_ && textHandler_ != handler) textHandler_->onTextCancelled();
    textHandler_ = handler;
    textRequest_ = request;
    inputText_ = request.text;
    if (backend_) backend_->setTextInputActive(true);
}

void Stage::closeTextInput(TextInputHandler* handler) {
    // Only the current owner can close the entry, so a late call from a replaced handler does
    // nothing.
    if (!textHandler_ || textHandler_ != handler) return;
    textHandler_ = nullptr;
    inputText_.clear();
    if (backend_) backend_->setTextInputActive(false);
}

void Stage::processText(const Event& e) {
    TextInputHandler* handler = textHandler_;
    if (!handler) return;
    switch (e.kind) {
        case EventKind::Text: {
            // Character by character, so the numeric filter and the length limit never
            // split one; a byte that is not UTF-8 enters as U+FFFD, keeping the text valid.
            std::size_t characters = utf8::count(inputText_);
            for (std::size_t i = 0; i < e.text.size();) {
                const utf8::Decoded d = utf8::decodeNext(e.text, i);
                i += d.length;
                // Filtered characters do not use up the limit. With "12" entered, a limit of 5 and
                // "3a456" arriving, the a is skipped, 3, 4 and 5 are added and 6 is dropped,
                // giving "12345". A limit of 0 means none.
                if (textRequest_.numeric && !(d.codepoint >= '0' && d.codepoint <= '9')) continue;
                if (textRequest_.maxLength > 0 && characters >= textRequest_.maxLength) break;
                utf8::append(inputText_, d.codepoint);
                ++characters;
            }
            handler->onTextChanged(inputText_);
            break;
        }
        case EventKind::Backspace:
            // Removes all the bytes of the last character, so a multi-byte one is never cut in
            // half.
            inputText_.resize(inputText_.size() - utf8::lastCharacterLength(inputText_));
            handler->onTextChanged(inputText_);
            break;
        case EventKind::Commit: {
            // Copied because closeTextInput() clears inputText_. Closing before the callback lets
            // the handler open a new entry from it without losing that entry here.
            const std::string text = inputText_;
            closeTextInput(handler);
            handler->onTextCommitted(text);
            break;
        }
        case EventKind::Cancel:
            closeTextInput(handler);
            handler->onTextCancelled();
            break;
        default: break;
    }
}

}  // namespace stage
