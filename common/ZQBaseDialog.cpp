/*
 * Runs a modal dialog: a dimming colour layer that carries a box, animates it in and out, and
 * takes over input from its parent meanwhile. Creation places the box, show() attaches the layer
 * to the parent and switches the parent's input off, and dismiss() plays the way out. One state
 * value moves forward from Created to Removed and decides which calls still count, so a dialog is
 * shown once. The closing steps hang on the box's action sequence: parent input returns first,
 * then the layer is removed, and last the listener hears the code.
 */
#include "common/ZQBaseDialog.h"

#include <algorithm>
#include <vector>

#include "common/BaseMenuScene.h"
#include "common/ZQServerHelper.h"
#include "stage/actions/Actions.h"
#include "stage/base/Log.h"
#include "stage/input/TouchDispatcher.h"
#include "stage/scene/Stage.h"
#include "stage/ui/Menu.h"

namespace zq {

namespace {
constexpr const char* SOURCE = "common/ZQBaseDialog";
}  // namespace

ZQBaseDialog* ZQBaseDialog::create(stage::Layer* parent, stage::Node* box) {
    stage::Ref<ZQBaseDialog> dialog = stage::adopt(new ZQBaseDialog());
    if (!dialog->initWithParentAndBox(parent, box)) return nullptr;
    return dialog.autorelease();
}

ZQBaseDialog* ZQBaseDialog::create(stage::Layer* parent, stage::Node* box, Transition transition) {
    stage::Ref<ZQBaseDialog> dialog = stage::adopt(new ZQBaseDialog());
    if (!dialog->initWithParentAndBoxAndTransition(parent, box, transition)) return nullptr;
    return dialog.autorelease();
}

bool ZQBaseDialog::initWithParentAndBoxAndTransition(stage::Layer* parent, stage::Node* box, Transition transition) {
    // Must be set before the common initialiser, which picks the box's starting x from it.
    transition_ = transition;
    return initWithParentAndBox(parent, box);
}

// A null box is accepted here, but show() and dismiss() then only log an error.
bool ZQBaseDialog::initWithParentAndBox(stage::Layer* parent, stage::Node* box) {
    if (!initWithColor(stage::Color4B(0, 0, 0, dimOpacity_))) return false;
    parent_ = parent;
    box_ = box;
    if (box_) {
        // The scale transition grows in place, so on a layer 800 wide the box starts at x 400; a
        // slide starts at kSlideStartX and makeShowTransition() brings it to the middle.
        const stage::Size size = getContentSize();
        const float x = transition_ == TransitionScale   ? size.width * 0.5f
                        : transition_ == TransitionSlide ? kSlideStartX
                                                         : 0.0f;
        box_->setPosition(x, size.height * 0.5f);
        addChild(box_);
    }
    // One touch at a time, before everything under the dialog, and swallowed.
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(stage::TouchDispatcher::kFirstPriority);
    setTouchEnabled(true);
    setBackKeyEnabled(true);
    return true;
}

bool ZQBaseDialog::hasDialogOn(const stage::Node* parent, const ZQBaseDialog* except) {
    // Skips the child scan when alive_ leaves no other dialog to find: a count of 1 is taken to be
    // `except` itself.
    if (!parent || alive_ == 0 || (alive_ == 1 && except)) return false;
    for (const stage::Node* child : parent->getChildren()) {
        if (child != except && dynamic_cast<const ZQBaseDialog*>(child)) return true;
    }
    return false;
}

void ZQBaseDialog::show() { show(0.0f); }

void ZQBaseDialog::show(float delay) { show(nullptr, nullptr, delay); }

// Order matters in the clamp below: std::max(0.0f, delay) returns its first argument when the
// comparison is false, so not-a-number becomes 0 as a negative delay does.
void ZQBaseDialog::show(stage::RefCounted* target, ShowCallback callback, float delay) {
    if (!parent_ || !box_) {
        STAGE_LOG_ERROR_AT(SOURCE);
        return;
    }
    if (state_ != State::Created) return;
    state_ = State::Appearing;
    // A negative (or not-a-number) delay would leave the appearance without its first step.
    delay = std::max(0.0f, delay);
    if (transition_ == TransitionScale) box_->setScale(0.0f);
    parent_->addChild(this, kZOrder);
    // Off at once: the back key or a tap during the appearance must not reach the parent.
    setParentInputEnabled(false);

    // The caller's callback runs after the transition but before the state becomes Shown, so it
    // still sees Appearing; dismiss() accepts that state too.
    std::vector<stage::FiniteTimeAction*> steps{stage::DelayTime::create(delay), makeShowTransition()};
    if (callback) {
        steps.push_back(stage::CallFunc::withObject(std::move(callback), target));
    }
    steps.push_back(stage::CallFunc::create([this] { onShowTransitionFinished(); }));
    stage::Sequence* appear = stage::Sequence::create(steps);

    // The dim starts clear and waits for the same delay as the box, so both begin together.
    setOpacity(0);
    runAction(stage::Sequence::create({stage::DelayTime::create(delay), stage::FadeTo::create(kDimInSeconds, dimOpacity_)}));
    if (appear) box_->runAction(appear);
}

stage::FiniteTimeAction* ZQBaseDialog::makeShowTransition() {
    switch (transition_) {
        case TransitionScale: {
            // Keeps the box's proportions on a screen over which the design area is stretched.
            const stage::Stage& st = stage::Stage::instance();
            const stage::Size design = st.getDesignSize();
            const stage::Size frame = st.getFrameSize();
            const float sx = st.getScaleX();
            const float sy = st.getScaleY();
            // Only the axis that is stretched more is reduced. With scales of frame over design
            // size, a 480x800 design on a 720x960 frame has sx 1.5 and sy 1.2; 1.67 >= 1.33 picks
            // an x scale of 0.8, and 1.5 * 0.8 gives 1.2 on both axes.
            stage::ScaleTo* grow = design.height / design.width >= frame.height / frame.width
                                       ? stage::ScaleTo::create(kShowScaleSeconds, sy / sx, 1.0f)
                                       : stage::ScaleTo::create(kShowScaleSeconds, 1.0f, sx / sy);
            return stage::EaseBackOut::create(grow);
        }
        case TransitionSlide:
            return stage::EaseSineOut::create(stage::MoveTo::create(
                kShowSlideSeconds, stage::Vec2(getContentSize().width * 0.5f, box_->getPositionY())));
    }
    return stage::DelayTime::create(0.0f);
}

void ZQBaseDialog::onShowTransitionFinished() {
    // The callback one step earlier may already have dismissed the dialog; the test keeps
    // Disappearing from being overwritten.
    if (state_ == State::Appearing) state_ = State::Shown;
}

void ZQBaseDialog::dismiss(int code) {
    if (!box_) {
        STAGE_LOG_ERROR_AT(SOURCE);
        return;
    }
    // Ignores a dismissal before show() and any repeat, so the first code is the one reported.
    if (state_ != State::Appearing && state_ != State::Shown) return;
    state_ = State::Disappearing;
    dismissCode_ = code;
    // No more input from the first call: no second back key, no button pressed meanwhile.
    setBackKeyEnabled(false);
    setTouchEnabled(false);
    // Ends an unfinished appearance, whose steps would otherwise compete with the way out; a show
    // callback not yet reached is then never called.
    box_->stopAllActions();
    stopAllActions();
    stage::Sequence* disappear = stage::Sequence::create({makeDismissTransition(),
                                                          stage::CallFunc::create([this] { onHideTransitionFinished(); }),
                                                          stage::CallFunc::create([this] { dismissCallback(); })});
    // The fade runs beside the box's sequence and is not waited for: removal follows the box
    // alone.
    runAction(stage::FadeTo::create(kDimOutSeconds, 0));
    if (disappear) box_->runAction(disappear);
}

stage::FiniteTimeAction* ZQBaseDialog::makeDismissTransition() {
    switch (transition_) {
        case TransitionScale:
            return stage::ScaleTo::create(kHideScaleSeconds, 0.0f);
        case TransitionSlide:
            return stage::EaseOut::create(
                stage::MoveTo::create(kHideSlideSeconds, stage::Vec2(kSlideEndX, box_->getPositionY())), kHideSlideRate);
    }
    return stage::DelayTime::create(0.0f);
}

void ZQBaseDialog::onHideTransitionFinished() {
    // Another dialog still on the parent keeps it switched off; a parent dialog that is
    // going itself stays off.
    if (hasDialogOn(parent_, this)) return;
    if (auto* dialog = dynamic_cast<ZQBaseDialog*>(parent_); dialog && dialog->isDismissing()) return;
    setParentInputEnabled(true);
}

void ZQBaseDialog::dismissCallback() {
    // Removal may drop the last other reference, and the listener is still handed this object
    // afterwards.
    stage::Ref<ZQBaseDialog> keep = this;
    state_ = State::Removed;
    removeFromParent(true);
    if (listener_) listener_->onDismiss(this, dismissCode_);
}

void ZQBaseDialog::setParentInputEnabled(bool enabled) {
    if (!parent_) return;
    parent_->setTouchEnabled(enabled);
    parent_->setBackKeyEnabled(enabled);
}

// Needs a non-null box, which onTouchBegan() checks first. A menu is judged by its children's
// bounding boxes, so a tap in the gap between two buttons counts as outside.
bool ZQBaseDialog::touchInsideBox(const stage::Touch& touch) const {
    if (auto* menu = dynamic_cast<stage::Menu*>(box_)) {
        const stage::Vec2 p = menu->convertTouchToNodeSpace(touch);
        for (const stage::Node* child : menu->getChildren()) {
            if (child->getBoundingBox().contains(p)) return true;
        }
        return false;
    }
    // A box scaled to nothing (growing from zero) has no inside yet.
    if (box_->getScaleX() == 0.0f || box_->getScaleY() == 0.0f) return false;
    return box_->containsTouch(touch);
}

bool ZQBaseDialog::onTouchBegan(const stage::Touch& touch) {
    if (!box_) {
        STAGE_LOG_ERROR_AT(SOURCE);
        return true;
    }
    // False leaves a touch inside the box unclaimed, so the box's own controls can receive it; a
    // touch outside is claimed even when it does not dismiss.
    if (touchInsideBox(touch)) return false;
    if (dismissOnTouchOutside_) dismiss(0);
    return true;
}

void ZQBaseDialog::keyBackClicked() { dismiss(0); }

void ZQBaseDialog::onEnter() {
    ColorLayer::onEnter();
    ZQServerHelper::hideShelf();
}

void ZQBaseDialog::onExit() {
    ColorLayer::onExit();
    // Only a menu scene gets the shelf back; closing a dialog that sits on another dialog leaves
    // it hidden.
    auto* menu = dynamic_cast<BaseMenuScene*>(parent_);
    if (menu && menu->wantsShelf() && !hasDialogOn(menu, this)) ZQServerHelper::showShelf();
}

}  // namespace zq
