#pragma once
// A window onto a larger container: the view has its own size (the node's content size),
// the container (any node, with its own content size) moves under it and is clipped to
// the view. The content offset is the container's position in the view; offsets run from
// minContainerOffset() (the container's far end showing) to maxContainerOffset() (0, 0,
// its origin at the view's). A container smaller than the view rests at its top and its
// left edge. Along an axis the view does not scroll (a vertical or a horizontal view)
// the container stays where its owner put it.
//
// Dragging moves the container along the allowed direction. A bounceable view lets the
// drag go past either end by up to a fifth of the view (the insets, recomputed by
// updateInset() after the container or the view changes size) and slides back into range
// when the touch ends. The scroll handler hears every change of the offset.
//
// The view claims (and swallows) touches that begin inside it while on screen.

#include <functional>

#include "stage/scene/Node.h"
#include "stage/input/TouchHandler.h"
#include "stage/input/TouchRegistration.h"

namespace stage {

class ScrollView : public Node, public TouchHandler {
public:
    enum class Direction { Horizontal, Vertical, Both };
    using ScrollHandler = std::function<void(ScrollView*)>;

    static constexpr float kAnimatedScrollSeconds = 0.15f;
    static constexpr float kBounceBackSeconds = 0.15f;
    static constexpr float kBounceShare = 0.2f;  // of the view, past each end
    static constexpr int kScrollActionTag = 0x5C01;

    // A container is made when none is given.
    static ScrollView* create(Size viewSize, Node* container = nullptr);
    virtual bool initWithViewSize(Size viewSize, Node* container);

    void setViewSize(Size size);
    Size getViewSize() const { return getContentSize(); }
    void setContainer(Node* container);
    Node* getContainer() const { return container_.get(); }

    void setContentOffset(Vec2 offset, bool animated = false);
    void setContentOffsetInDuration(Vec2 offset, float seconds);
    Vec2 getContentOffset() const;
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const { return Vec2(); }
    // Recomputes the bounce range from the current sizes.
    void updateInset();

    void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }
    void setBounceable(bool bounceable) { bounceable_ = bounceable; }
    bool isBounceable() const { return bounceable_; }
    bool isDragging() const { return dragging_; }
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touch_.isEnabled(); }
    void setScrollHandler(ScrollHandler handler) { onScroll_ = std::move(handler); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void onEnter() override;
    void onExit() override;

protected:
    ScrollView() = default;
    ~ScrollView() override;

private:
    Vec2 clampToRange(Vec2 offset) const;
    Vec2 clampToInsets(Vec2 offset) const;
    void relocate(bool animated);
    void notify();
    void stopScrolling();

    Ref<Node> container_;
    Direction direction_ = Direction::Both;
    bool bounceable_ = true;
    bool dragging_ = false;
    Vec2 minInset_, maxInset_;
    ScrollHandler onScroll_;
    TouchRegistration touch_{this, 0, /*swallows=*/true};
};

}  // namespace stage
