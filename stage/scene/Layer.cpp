/*
 * Connects a node's time on screen with the touch and back-key dispatchers. The switches are
 * remembered at any time, but registration happens only on screen: onEnter and onExit apply them,
 * and the setters act at once on a running layer. A changed touch mode or priority is passed on by
 * updating the registration or by removing and adding it again.
 */
#include "stage/scene/Layer.h"

#include "stage/scene/Stage.h"
#include "stage/input/TouchDispatcher.h"

namespace stage {

Layer* Layer::create() {
    Ref<Layer> layer = adopt(new Layer());
    if (!layer->init()) return nullptr;
    return layer.autorelease();
}

Layer::~Layer() {
    // Normally done on leaving the screen; a layer destroyed while registered must not
    // stay behind in the dispatchers.
    unregisterFromTouchDispatcher();
    BackKeyDispatcher::shared().removeHandler(this);
}

bool Layer::init() {
    if (!Node::init()) return false;
    // The position now places the bottom-left corner, while rotation and scale still turn about
    // the centre set on the next line.
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Stage::instance().getDesignSize());
    return true;
}

void Layer::setTouchEnabled(bool enabled) {
    if (enabled == touchEnabled_) return;
    touchEnabled_ = enabled;
    if (!isRunning()) return;
    if (enabled) {
        registerWithTouchDispatcher();
    } else {
        unregisterFromTouchDispatcher();
    }
}

void Layer::setBackKeyEnabled(bool enabled) {
    if (enabled == backKeyEnabled_) return;
    backKeyEnabled_ = enabled;
    if (!isRunning()) return;
    if (enabled) {
        BackKeyDispatcher::shared().addHandler(this);
    } else {
        BackKeyDispatcher::shared().removeHandler(this);
    }
}

void Layer::setTouchMode(TouchMode mode) {
    if (mode == touchMode_) return;
    const bool registered = isTouchRegistrationWanted();
    if (registered) unregisterFromTouchDispatcher();
    touchMode_ = mode;
    // Registering reads touchMode_, so it has to follow the assignment.
    if (registered) registerWithTouchDispatcher();
}

void Layer::setTouchPriority(int priority) {
    if (priority == touchPriority_) return;
    touchPriority_ = priority;
    if (touchMode_ == TouchMode::OneByOne) {
        targeted_.setPriority(priority);
    } else if (isTouchRegistrationWanted()) {
        // The dispatcher keeps a handler's first priority: take it out and put it back.
        unregisterFromTouchDispatcher();
        registerWithTouchDispatcher();
    }
}

void Layer::registerWithTouchDispatcher() {
    if (touchMode_ == TouchMode::OneByOne) {
        targeted_.setPriority(touchPriority_);
        targeted_.attach();
    } else {
        TouchDispatcher::shared().addMultiTouchHandler(this, touchPriority_);
    }
}

void Layer::unregisterFromTouchDispatcher() {
    // Clears every kind of registration whatever the current mode. The casts pick which of the
    // layer's two handler bases is meant.
    targeted_.detach();
    TouchDispatcher::shared().removeHandler(static_cast<TouchHandler*>(this));
    TouchDispatcher::shared().removeHandler(static_cast<MultiTouchHandler*>(this));
}

bool Layer::onTouchBegan(const Touch&) { return false; }

void Layer::keyBackClicked() {}

void Layer::onEnter() {
    // isRunning() is still false here, because Node::onEnter sets it later, so the switches are
    // tested on their own.
    if (touchEnabled_) registerWithTouchDispatcher();
    if (backKeyEnabled_) BackKeyDispatcher::shared().addHandler(this);
    Node::onEnter();
}

void Layer::onExit() {
    if (touchEnabled_) unregisterFromTouchDispatcher();
    if (backKeyEnabled_) BackKeyDispatcher::shared().removeHandler(this);
    Node::onExit();
}

}  // namespace stage
