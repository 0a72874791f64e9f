#pragma once
// The scene graph's element: a transform (position, anchor, size, scale, rotation, flip),
// look (visibility, opacity, colour), children ordered by z-order, and the node's time
// (scheduled updates and actions, which run only while the node is on screen and not
// paused).
//
// Ownership: a node holds one reference on each child; `create` factories return
// autoreleased nodes (or null), so a node that is not added anywhere goes at the end of
// the frame. The parent pointer is borrowed.
//
// What a reader might not assume:
//   - Rotation is in degrees, positive clockwise. Flipping mirrors the node's content box
//     (its own drawing and its children) about its vertical or horizontal centre line.
//   - Equal z-orders keep the order of arrival; reorderChild moves a child behind the
//     others of its new z-order, as if it had just been added.
//   - Opacity and colour reach children only when the parent cascades them
//     (setCascadeOpacityEnabled / setCascadeColorEnabled, off by default), so a dimming
//     layer can fade without fading the dialog it holds.
//   - pause() and the on-screen state combine: a node paused while off screen stays
//     paused when it enters, and a node leaving the screen stops its time until it comes
//     back, whatever pause() said.
//   - Transforms are cached and recomputed only after a change to the node or one of its
//     ancestors; drawing happens only in the draw pass, never in the setters.
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "stage/base/Color.h"
#include "stage/base/Geometry.h"
#include "stage/base/Ref.h"
#include "stage/base/RefCounted.h"

namespace stage {

class Action;
class DrawList;
class NodeEffect;
struct Touch;

class Node : public RefCounted {
public:
    static constexpr int kInvalidTag = -1;

    static Node* create();
    // The build step of the factories; subclasses extend it. Returns false on failure.
    virtual bool init();

    // --- Hierarchy ------------------------------------------------------------------
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    virtual void addChild(Node* child, int zOrder, int tag);
    // Removes the child; with `cleanup` its actions and schedules (and its subtree's) end.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    virtual void reorderChild(Node* child, int zOrder);

    Node* getParent() const { return parent_; }
    // Children in drawing order (z-order, then arrival).
    const std::vector<Node*>& getChildren() const { return children_; }
    std::size_t getChildrenCount() const { return children_.size(); }
    // The first child with this tag, or null.
    Node* getChildByTag(int tag) const;

    int getZOrder() const { return zOrder_; }
    // In a parent, the same as parent->reorderChild(this, z).
    void setZOrder(int zOrder);
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // --- Geometry --------------------------------------------------------------------
    virtual void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }

    // In units of the content size: (0, 0) bottom-left, (0.5, 0.5) centre.
    virtual void setAnchorPoint(Vec2 anchor);
    Vec2 getAnchorPoint() const { return anchor_; }
    Vec2 getAnchorPointInPoints() const { return anchorInPoints_; }
    // When set, the position places the bottom-left corner whatever the anchor; the
    // anchor stays the pivot of scale and rotation. Scenes and layers use it.
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }

    virtual void setContentSize(Size size);
    Size getContentSize() const { return contentSize_; }

    // Both axes. Virtual so that a widget may give the uniform setter a meaning of its own;
    // the engine itself (actions, buttons) scales through setScaleX / setScaleY only.
    virtual void setScale(float scale);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    // The horizontal scale (the uniform one when both are equal).
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }

    virtual void setRotation(float degrees);
    float getRotation() const { return rotation_; }

    virtual void setFlippedX(bool flipped);
    virtual void setFlippedY(bool flipped);
    bool isFlippedX() const { return flipX_; }
    bool isFlippedY() const { return flipY_; }

    // --- Look ------------------------------------------------------------------------
    virtual void setVisible(bool visible);
    bool isVisible() const { return visible_; }

    virtual void setOpacity(std::uint8_t opacity);
    std::uint8_t getOpacity() const { return opacity_; }
    // Own opacity times the cascaded opacity of the ancestors, 0..255.
    std::uint8_t getDisplayedOpacity() const;
    void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }

    virtual void setColor(Color3B color);
    Color3B getColor() const { return color_; }
    Color3B getDisplayedColor() const;
    void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return cascadeColor_; }

    // Children (not the node's own drawing) are clipped to the node's content box.
    void setClipsChildren(bool clips);
    bool isClipsChildren() const { return clipsChildren_; }

    // A deformation and tint applied to everything drawn by this node and its subtree
    // (3D waves, an orbiting camera, the tiles of a transition); null removes it.
    void setEffect(NodeEffect* effect);
    NodeEffect* getEffect() const { return effect_.get(); }

    // --- Transforms --------------------------------------------------------------------
    const AffineTransform& getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const;
    const AffineTransform& getNodeToWorldTransform() const;
    const AffineTransform& getWorldToNodeTransform() const;

    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    Vec2 convertToWorldSpace(Vec2 nodePoint) const;
    // The same relative to the anchor point.
    Vec2 convertToNodeSpaceAR(Vec2 worldPoint) const;
    Vec2 convertToWorldSpaceAR(Vec2 nodePoint) const;
    Vec2 convertTouchToNodeSpace(const Touch& touch) const;
    Vec2 convertTouchToNodeSpaceAR(const Touch& touch) const;
    // Whether the touch falls in the content box (origin to content size, in this node's
    // space, so rotation and scale of every ancestor are taken into account), or in `box`
    // given in this node's space.
    bool containsTouch(const Touch& touch) const;
    bool containsTouch(const Touch& touch, const Rect& box) const;

    // The content box in the parent's space (axis-aligned around any rotation).
    Rect getBoundingBox() const;

    // --- Life on screen ------------------------------------------------------------
    // Entering: children first, then this node starts running. Leaving: this node stops
    // running, then its children leave. Subclasses call the base.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    bool isRunning() const { return running_; }
    // Running, and neither this node nor any ancestor is hidden: what a touch handler asks
    // before it takes a touch.
    bool isShownOnScreen() const;

    // Ends all actions and schedules of this node and its subtree.
    virtual void cleanup();

    // --- Time ------------------------------------------------------------------------
    // update(dt) each frame on the shared scheduler.
    void scheduleUpdate() { scheduleUpdateWithPriority(0); }
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    // A keyed callback every `interval` seconds (0: every frame).
    void schedule(std::string_view key, std::function<void(float)> callback, float interval = 0.0f);
    void unschedule(std::string_view key);
    void unscheduleAllCallbacks();

    // Pauses and resumes this node's actions and schedules (not its children's).
    virtual void pause();
    virtual void resume();
    bool isPaused() const { return paused_; }

    // Runs `action` on this node through the shared action manager; returns it.
    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;

    // --- Drawing ---------------------------------------------------------------------
    // Draws the subtree: children below z 0, this node, the rest.
    virtual void visit(DrawList& list);
    // Draws this node's own content in its own space; the plain node draws nothing.
    virtual void draw(DrawList& list);

protected:
    Node();
    ~Node() override;

    // Tells the Stage the next frame must be drawn, when this node is on screen. Subclasses
    // call it from every setter that changes what they draw.
    void markRedraw() const;

private:
    void insertChild(Node* child, int zOrder);
    void markTransformDirty();
    void markWorldDirty();
    void applyTimeState();
    bool timeStopped() const { return !running_ || paused_; }

    Node* parent_ = nullptr;
    std::vector<Node*> children_;  // each retained
    int zOrder_ = 0;
    std::uint64_t arrival_ = 0;
    int tag_ = kInvalidTag;

    Vec2 position_;
    Vec2 anchor_;
    Vec2 anchorInPoints_;
    Size contentSize_;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    float rotation_ = 0.0f;
    bool flipX_ = false;
    bool flipY_ = false;
    bool ignoreAnchor_ = false;

    bool visible_ = true;
    std::uint8_t opacity_ = 255;
    Color3B color_ = Color3B::white();
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;
    bool clipsChildren_ = false;
    Ref<NodeEffect> effect_;

    mutable AffineTransform local_;
    mutable AffineTransform world_;
    mutable AffineTransform worldInverse_;
    mutable bool localDirty_ = true;
    mutable bool worldDirty_ = true;
    mutable bool inverseDirty_ = true;

    bool running_ = false;
    bool transitionFinished_ = false;
    bool paused_ = false;
};

}  // namespace stage
