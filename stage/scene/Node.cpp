/*
 * Keeps a tree of reference-counted nodes, with siblings sorted by z-order, and works out where
 * and when they are drawn. Setters store a value and mark cached matrices stale; the getters
 * rebuild them on demand, ancestors first. The enter and exit hooks carry the running state
 * through the tree; it decides whether a change asks for a redraw, and pausing in the shared
 * scheduler and action manager is brought up to date after it changes. Hooks may edit the tree
 * while it is walked, so the enter and exit walks go over a held copy and check a child's parent
 * again before calling it.
 */
#include "stage/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "stage/scene/Action.h"
#include "stage/scene/ActionManager.h"
#include "stage/scene/DrawList.h"
#include "stage/base/Log.h"
#include "stage/base/RedrawFlag.h"
#include "stage/scene/NodeEffect.h"
#include "stage/base/Scheduler.h"
#include "stage/input/Touch.h"

namespace stage {
namespace {

// Arrival order of children across the whole graph; only its ordering matters.
std::uint64_t nextArrival() {
    static std::uint64_t counter = 0;
    // Incremented before it is returned, so the first arrival number is 1.
    return ++counter;
}

// Holds references on a copy of the children while hooks that may edit the list run.
std::vector<Ref<Node>> snapshot(const std::vector<Node*>& children) {
    // The copy is fixed: a child added during the walk is not in it, and one removed during the
    // walk still is, alive but perhaps with another parent or none.
    return std::vector<Ref<Node>>(children.begin(), children.end());
}

}  // namespace

Node::Node() = default;

Node::~Node() {
    // A child may outlive this node through someone else's reference, so its parent pointer is
    // cleared before the tree's own reference is given up.
    for (Node* child : children_) {
        child->parent_ = nullptr;
        child->release();
    }
}

Node* Node::create() {
    // The Ref owns the new node until autorelease, so a failed init frees it on the early return.
    Ref<Node> node = adopt(new Node());
    if (!node->init()) return nullptr;
    return node.autorelease();
}

bool Node::init() { return true; }

// --- Hierarchy ----------------------------------------------------------------------

void Node::addChild(Node* child) { addChild(child, child ? child->zOrder_ : 0, child ? child->tag_ : kInvalidTag); }

void Node::addChild(Node* child, int zOrder) { addChild(child, zOrder, child ? child->tag_ : kInvalidTag); }

void Node::addChild(Node* child, int zOrder, int tag) {
    // Both refusals come before any state is touched, so a rejected call leaves the child, its tag
    // and its z-order as they were.
    if (!child || child == this) {
        STAGE_LOG_ERROR_AT("stage/Node");
        return;
    }
    if (child->parent_) {
        // A node has one parent; remove it from the old one first.
        STAGE_LOG_ERROR_AT("stage/Node");
        return;
    }
    // The tree's own reference; removeChild or the destructor gives it back.
    child->retain();
    child->tag_ = tag;
    child->parent_ = this;
    insertChild(child, zOrder);
    // The cached world matrices of the child and its subtree were worked out without this parent.
    child->markWorldDirty();
    markRedraw();
    // The child enters last, when it is fully linked, so its hooks can already use the parent and
    // its place among the siblings. Under a node that is not running it waits for that node's
    // onEnter.
    if (running_) {
        child->onEnter();
        if (transitionFinished_) child->onEnterTransitionDidFinish();
    }
}

void Node::insertChild(Node* child, int zOrder) {
    child->zOrder_ = zOrder;
    // A fresh number on every insertion, so a reordered child counts as the newest among its
    // equals.
    child->arrival_ = nextArrival();
    // After every child of the same or a lower z-order: arrival order among equals.
    auto at = std::upper_bound(children_.begin(), children_.end(), zOrder,
                               [](int z, const Node* n) { return z < n->zOrder_; });
    // The search needs children_ sorted by z-order, and inserting here keeps it so. With z-orders
    // -1, 0, 0, 2, a new child of 0 goes to index 3, just before the 2.
    children_.insert(at, child);
}

void Node::removeChild(Node* child, bool cleanup) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    // Held until the end: the exit hooks may drop other references to it.
    Ref<Node> keep = child;
    markRedraw();
    if (running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    } else if (child->running_) {
        // Taken off while this node is leaving (or entering) the screen, before or after
        // its own turn: it must not stay on screen alone.
        child->onExit();
    }
    // Comes after the exit hooks, while the child is still linked to its parent.
    if (cleanup) child->cleanup();
    // Looked up again: the hooks may have changed the list.
    it = std::find(children_.begin(), children_.end(), child);
    // A hook may have removed the child already; that inner call then gave back the tree's
    // reference, and releasing again would be one too many.
    if (it != children_.end()) {
        children_.erase(it);
        child->parent_ = nullptr;
        // Done once the parent is cleared, so the next read works out the world matrix as for a
        // root.
        child->markWorldDirty();
        child->release();
    }
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    // A child that an earlier child's hook has already taken off is no longer found by removeChild
    // and is passed over.
    for (auto& child : snapshot(children_)) removeChild(child.get(), cleanup);
}

void Node::removeFromParent(bool cleanup) {
    // This node may be destroyed by the time the call returns, if the parent held the last
    // reference.
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::reorderChild(Node* child, int zOrder) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) {
        STAGE_LOG_ERROR_AT("stage/Node");
        return;
    }
    // The tree's reference stays with the child between erase and insert, and no enter or exit
    // hook runs.
    children_.erase(it);
    insertChild(child, zOrder);
    markRedraw();
}

void Node::setZOrder(int zOrder) {
    // With a parent, the value must not be written directly: children_ would no longer be sorted,
    // which insertChild and visit rely on. Setting the same z-order again still moves the node
    // after its equals.
    if (parent_) {
        parent_->reorderChild(this, zOrder);
    } else {
        zOrder_ = zOrder;
    }
}

Node* Node::getChildByTag(int tag) const {
    // Looks at direct children alone; among equal tags the first in drawing order wins.
    for (Node* child : children_) {
        if (child->tag_ == tag) return child;
    }
    return nullptr;
}

// --- Geometry -----------------------------------------------------------------------

void Node::markRedraw() const {
    // Changes to a node that is not on screen cost no frame.
    if (running_) RedrawFlag::raise();
}

void Node::markTransformDirty() {
    markRedraw();
    // Just this node's own matrix is stale. Its descendants' local matrices are relative to their
    // parents and stay valid; their world matrices do not.
    localDirty_ = true;
    markWorldDirty();
}

void Node::markWorldDirty() {
    // A dirty node's subtree is dirty already (a node becomes clean only through its
    // ancestors), so the walk stops there.
    if (worldDirty_) return;
    worldDirty_ = true;
    inverseDirty_ = true;
    for (Node* child : children_) child->markWorldDirty();
}

void Node::setPosition(Vec2 position) {
    if (position == position_) return;
    position_ = position;
    markTransformDirty();
}

void Node::setAnchorPoint(Vec2 anchor) {
    if (anchor == anchor_) return;
    anchor_ = anchor;
    // Kept in step with both the anchor and the content size, here and in setContentSize: a 200 by
    // 100 node anchored at (0.5, 0.5) gets (100, 50).
    anchorInPoints_ = Vec2(contentSize_.width * anchor.x, contentSize_.height * anchor.y);
    markTransformDirty();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    if (ignore == ignoreAnchor_) return;
    ignoreAnchor_ = ignore;
    markTransformDirty();
}

void Node::setContentSize(Size size) {
    if (size == contentSize_) return;
    contentSize_ = size;
    anchorInPoints_ = Vec2(size.width * anchor_.x, size.height * anchor_.y);
    markTransformDirty();
}

void Node::setScale(float scale) {
    setScaleX(scale);
    setScaleY(scale);
}

void Node::setScaleX(float scaleX) {
    if (scaleX == scaleX_) return;
    scaleX_ = scaleX;
    markTransformDirty();
}

void Node::setScaleY(float scaleY) {
    if (scaleY == scaleY_) return;
    scaleY_ = scaleY;
    markTransformDirty();
}

void Node::setRotation(float degrees) {
    if (degrees == rotation_) return;
    rotation_ = degrees;
    markTransformDirty();
}

void Node::setFlippedX(bool flipped) {
    if (flipped == flipX_) return;
    flipX_ = flipped;
    markTransformDirty();
}

void Node::setFlippedY(bool flipped) {
    if (flipped == flipY_) return;
    flipY_ = flipped;
    markTransformDirty();
}

// --- Look -----------------------------------------------------------------------------

void Node::setVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    markRedraw();
}

void Node::setOpacity(std::uint8_t opacity) {
    if (opacity == opacity_) return;
    opacity_ = opacity;
    markRedraw();
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    if (enabled == cascadeOpacity_) return;
    cascadeOpacity_ = enabled;
    markRedraw();
}

void Node::setCascadeColorEnabled(bool enabled) {
    if (enabled == cascadeColor_) return;
    cascadeColor_ = enabled;
    markRedraw();
}

void Node::setClipsChildren(bool clips) {
    if (clips == clipsChildren_) return;
    clipsChildren_ = clips;
    markRedraw();
}

std::uint8_t Node::getDisplayedOpacity() const {
    unsigned value = opacity_;
    // The walk ends at the first ancestor that does not cascade, even if those above it do. Each
    // step rounds down: 200 under a parent of 128 gives 100, and under a further 128 gives 50.
    for (const Node* p = parent_; p && p->cascadeOpacity_; p = p->parent_) value = value * p->opacity_ / 255;
    return static_cast<std::uint8_t>(value);
}

void Node::setColor(Color3B color) {
    if (color == color_) return;
    color_ = color;
    markRedraw();
}

Color3B Node::getDisplayedColor() const {
    // Wider than a byte because a product reaches 255 * 255 before the division.
    unsigned r = color_.r, g = color_.g, b = color_.b;
    for (const Node* p = parent_; p && p->cascadeColor_; p = p->parent_) {
        r = r * p->color_.r / 255;
        g = g * p->color_.g / 255;
        b = b * p->color_.b / 255;
    }
    return {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b)};
}

void Node::setEffect(NodeEffect* effect) {
    if (effect == effect_.get()) return;
    effect_ = effect;
    markRedraw();
}

// --- Transforms ---------------------------------------------------------------------

const AffineTransform& Node::getNodeToParentTransform() const {
    if (localDirty_) {
        // parent <- node: translate to the position, rotate and scale about the anchor,
        // then mirror the content box if flipped.
        Vec2 origin = position_;
        // Cancels the pivot shift at scale 1 without rotation, so the node's (0, 0) lands on the
        // position. Scaling and rotation still turn about the anchor.
        if (ignoreAnchor_) origin += anchorInPoints_;
        float cs = 1.0f, sn = 0.0f;
        if (rotation_ != 0.0f) {
            const float radians = -rotation_ * std::numbers::pi_v<float> / 180.0f;  // clockwise
            cs = std::cos(radians);
            sn = std::sin(radians);
        }
        AffineTransform t{cs * scaleX_, sn * scaleX_, -sn * scaleY_, cs * scaleY_, 0.0f, 0.0f};
        // Where the anchor lands before translation; subtracting it puts the anchor exactly on the
        // origin. At position (100, 50), anchor (20, 10) and scale 2 the pivot is (40, 20) and the
        // translation (60, 30).
        const Vec2 pivot = t.applyVector(anchorInPoints_);
        t.tx = origin.x - pivot.x;
        t.ty = origin.y - pivot.y;
        if (flipX_ || flipY_) {
            const AffineTransform mirror{flipX_ ? -1.0f : 1.0f, 0.0f, 0.0f, flipY_ ? -1.0f : 1.0f,
                                         flipX_ ? contentSize_.width : 0.0f, flipY_ ? contentSize_.height : 0.0f};
            // On the right, so the mirror acts first, inside the content box: in a node 100 wide,
            // x = 10 becomes 90. The box itself stays in place.
            t = t * mirror;
        }
        local_ = t;
        localDirty_ = false;
    }
    return local_;
}

AffineTransform Node::getParentToNodeTransform() const { return getNodeToParentTransform().inverse(); }

const AffineTransform& Node::getNodeToWorldTransform() const {
    if (worldDirty_) {
        // The recursion cleans the ancestors before this node, which keeps the rule that
        // markWorldDirty's early stop depends on: a clean node has no dirty ancestor.
        world_ = parent_ ? parent_->getNodeToWorldTransform() * getNodeToParentTransform() : getNodeToParentTransform();
        worldDirty_ = false;
    }
    return world_;
}

const AffineTransform& Node::getWorldToNodeTransform() const {
    // The inverse has its own flag because reading the world matrix clears worldDirty_ while the
    // inverse is still old.
    if (inverseDirty_ || worldDirty_) {
        worldInverse_ = getNodeToWorldTransform().inverse();
        inverseDirty_ = false;
    }
    return worldInverse_;
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }

// The AR variants measure from the anchor instead of the node's (0, 0), so a point on the anchor
// gives (0, 0).
Vec2 Node::convertToNodeSpaceAR(Vec2 worldPoint) const { return convertToNodeSpace(worldPoint) - anchorInPoints_; }

Vec2 Node::convertToWorldSpaceAR(Vec2 nodePoint) const { return convertToWorldSpace(nodePoint + anchorInPoints_); }

Vec2 Node::convertTouchToNodeSpace(const Touch& touch) const { return convertToNodeSpace(touch.location); }

Vec2 Node::convertTouchToNodeSpaceAR(const Touch& touch) const { return convertToNodeSpaceAR(touch.location); }

bool Node::containsTouch(const Touch& touch) const { return containsTouch(touch, Rect(Vec2(), contentSize_)); }

bool Node::containsTouch(const Touch& touch, const Rect& box) const {
    // The point is brought into the node's space, so the test holds for a rotated or scaled node
    // while the box stays axis-aligned.
    return box.contains(convertTouchToNodeSpace(touch));
}

bool Node::isShownOnScreen() const {
    if (!running_) return false;
    // Hiding a node leaves its descendants running, so visibility has to be checked all the way
    // up.
    for (const Node* n = this; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    return true;
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().apply(Rect(Vec2(), contentSize_));
}

// --- Life on screen -----------------------------------------------------------------

void Node::onEnter() {
    for (auto& child : snapshot(children_)) {
        // An earlier sibling's hook may have removed this child or entered it already.
        if (child->parent_ == this && !child->running_) child->onEnter();
    }
    running_ = true;
    applyTimeState();
    // Children added by those hooks came while this node was not running yet, so
    // addChild did not enter them; from here on it does.
    for (auto& child : snapshot(children_)) {
        if (child->parent_ == this && !child->running_) child->onEnter();
    }
}

void Node::onEnterTransitionDidFinish() {
    // Set before the walk: a child added by one of these hooks is told by addChild, and as it is
    // not in the copy it is not told twice.
    transitionFinished_ = true;
    for (auto& child : snapshot(children_)) {
        if (child->parent_ == this) child->onEnterTransitionDidFinish();
    }
}

void Node::onExitTransitionDidStart() {
    transitionFinished_ = false;
    for (auto& child : snapshot(children_)) {
        if (child->parent_ == this) child->onExitTransitionDidStart();
    }
}

void Node::onExit() {
    // Cleared before the children leave, so a child added by their hooks is not entered. A child
    // removed meanwhile gets its onExit from removeChild.
    running_ = false;
    transitionFinished_ = false;
    applyTimeState();
    for (auto& child : snapshot(children_)) {
        if (child->parent_ == this && child->running_) child->onExit();
    }
}

void Node::cleanup() {
    // Actions and callbacks of the whole subtree are dropped for good; a removal without cleanup
    // leaves them registered.
    stopAllActions();
    Scheduler::shared().unscheduleAllForTarget(this);
    for (auto& child : snapshot(children_)) child->cleanup();
}

// --- Time -------------------------------------------------------------------------------

void Node::applyTimeState() {
    // Called after every change of running_ or paused_ here, and switches callbacks and actions
    // together. It acts on this node alone, so pausing a parent does not pause its children.
    if (timeStopped()) {
        Scheduler::shared().pauseTarget(this);
        ActionManager::shared().pauseTarget(this);
    } else {
        Scheduler::shared().resumeTarget(this);
        ActionManager::shared().resumeTarget(this);
    }
}

void Node::scheduleUpdateWithPriority(int priority) {
    // The current state goes along with each new registration, as applyTimeState reaches just what
    // is registered when it runs.
    Scheduler::shared().scheduleUpdate(this, priority, timeStopped());
}

void Node::unscheduleUpdate() { Scheduler::shared().unscheduleUpdate(this); }

void Node::schedule(std::string_view key, std::function<void(float)> callback, float interval) {
    Scheduler::shared().schedule(this, key, std::move(callback), interval, timeStopped());
}

void Node::unschedule(std::string_view key) { Scheduler::shared().unschedule(this, key); }

void Node::unscheduleAllCallbacks() { Scheduler::shared().unscheduleAllForTarget(this); }

void Node::pause() {
    // A flag, not a count: one resume undoes any number of pauses.
    paused_ = true;
    applyTimeState();
}

void Node::resume() {
    paused_ = false;
    applyTimeState();
}

Action* Node::runAction(Action* action) {
    if (!action) {
        STAGE_LOG_ERROR_AT("stage/Node");
        return nullptr;
    }
    ActionManager::shared().addAction(action, this, timeStopped());
    return action;
}

void Node::stopAction(Action* action) { ActionManager::shared().removeAction(action); }

void Node::stopActionByTag(int tag) { ActionManager::shared().removeActionByTag(tag, this); }

void Node::stopAllActions() { ActionManager::shared().removeAllActionsFromTarget(this); }

Action* Node::getActionByTag(int tag) const { return ActionManager::shared().getActionByTag(tag, this); }

std::size_t Node::getNumberOfRunningActions() const {
    return ActionManager::shared().numberOfRunningActionsInTarget(this);
}

// --- Drawing ------------------------------------------------------------------------

void Node::visit(DrawList& list) {
    // Hides the whole subtree, since the children are visited from here.
    if (!visible_) return;
    list.enterNode(*this);
    std::size_t i = 0;
    // Read once, and the children are indexed without a held copy, so drawing must not add, remove
    // or reorder them.
    const std::size_t n = children_.size();
    // Sorted order lets one index split the list around the node's own content: z-orders -1, 0, 2
    // draw as -1, the node, 0, 2.
    for (; i < n && children_[i]->zOrder_ < 0; ++i) children_[i]->visit(list);
    draw(list);
    for (; i < n; ++i) children_[i]->visit(list);
    list.leaveNode();
}

void Node::draw(DrawList&) {}

}  // namespace stage
