/*
 * Scrolls by moving the container node, whose position is the only record of the offset. Drags set
 * that position directly, while animated scrolls run a tagged action on the container next to a
 * scheduled callback that reports each frame. Both must be stopped together before something else
 * moves the container, which is the job of stopScrolling(). Two ranges apply: the resting range,
 * worked out on demand, and the wider bounce range, cached by updateInset().
 */
#include "stage/ui/ScrollView.h"

#include <algorithm>

#include "stage/actions/CallFunc.h"
#include "stage/actions/MoveTo.h"
#include "stage/actions/Sequence.h"

namespace stage {
namespace {

constexpr const char* kFollowKey = "scroll-follow";

}  // namespace

ScrollView* ScrollView::create(Size viewSize, Node* container) {
    Ref<ScrollView> view = adopt(new ScrollView());
    if (!view->initWithViewSize(viewSize, container)) return nullptr;
    return view.autorelease();
}

ScrollView::~ScrollView() = default;

bool ScrollView::initWithViewSize(Size viewSize, Node* container) {
    if (!Node::init()) return false;
    setContentSize(viewSize);
    setClipsChildren(true);
    if (!container) container = Node::create();
    if (!container) return false;
    setContainer(container);
    return true;
}

void ScrollView::setViewSize(Size size) {
    setContentSize(size);
    updateInset();
}

void ScrollView::setContainer(Node* container) {
    if (!container || container == container_.get()) return;
    stopScrolling();  // an animation of the old container would go on reporting
    if (container_) removeChild(container_.get(), true);
    container_ = container;
    // With the anchor at the origin, the container's position equals the content offset, which
    // getContentOffset() relies on.
    container->setIgnoreAnchorPointForPosition(false);
    container->setAnchorPoint(Vec2());
    container->setPosition(Vec2());
    addChild(container);
    updateInset();
}

Vec2 ScrollView::getContentOffset() const { return container_ ? container_->getPosition() : Vec2(); }

Vec2 ScrollView::minContainerOffset() const {
    if (!container_) return Vec2();
    const Size view = getViewSize();
    const Size content = container_->getContentSize();
    // A view 300 high over content 1000 high gives -700. Content only 200 high gives +100, which
    // lies above the maximum of 0.
    return Vec2(view.width - content.width * container_->getScaleX(), view.height - content.height * container_->getScaleY());
}

void ScrollView::updateInset() {
    const Size view = getViewSize();
    const Vec2 margin(view.width * kBounceShare, view.height * kBounceShare);
    const Vec2 lo = minContainerOffset(), hi = maxContainerOffset();
    // A container smaller than the view has its minimum above its maximum.
    minInset_ = Vec2(std::min(lo.x, hi.x), std::min(lo.y, hi.y)) - margin;
    // For a view 300 high and a range of -700 to 0, the margin of 60 gives -760 to 60. Sorting the
    // ends first keeps minimum below maximum, as std::clamp in clampToInsets() requires.
    maxInset_ = Vec2(std::max(lo.x, hi.x), std::max(lo.y, hi.y)) + margin;
}

Vec2 ScrollView::clampToRange(Vec2 offset) const {
    const Vec2 lo = minContainerOffset(), hi = maxContainerOffset();
    // A container shorter than the view rests where reading starts: at the left edge
    // (the maximum x) and at the top (the minimum y).
    float x = lo.x > hi.x ? hi.x : std::clamp(offset.x, lo.x, hi.x);
    // The reversed case is settled first because std::clamp needs its bounds in order. Content 200
    // high in a view 300 high rests at y = 100, its top edge at the view's.
    float y = lo.y > hi.y ? lo.y : std::clamp(offset.y, lo.y, hi.y);
    // An axis the view does not scroll stays where the owner put it.
    if (direction_ == Direction::Vertical) x = offset.x;
    if (direction_ == Direction::Horizontal) y = offset.y;
    return Vec2(x, y);
}

Vec2 ScrollView::clampToInsets(Vec2 offset) const {
    return Vec2(std::clamp(offset.x, minInset_.x, maxInset_.x), std::clamp(offset.y, minInset_.y, maxInset_.y));
}

void ScrollView::stopScrolling() {
    // A stopped sequence never reaches its closing step, so the follow callback has to be removed
    // separately.
    if (container_) container_->stopActionByTag(kScrollActionTag);
    unschedule(kFollowKey);
}

void ScrollView::setContentOffset(Vec2 offset, bool animated) {
    if (animated) {
        setContentOffsetInDuration(offset, kAnimatedScrollSeconds);
        return;
    }
    if (!container_) return;
    stopScrolling();
    // The offset is taken as given, without clamping; drags and relocate() are what apply the
    // ranges.
    container_->setPosition(offset);
    notify();
}

void ScrollView::setContentOffsetInDuration(Vec2 offset, float seconds) {
    if (!container_) return;
    stopScrolling();
    // The closing step ends the per-frame reports and then reports once more, so the handler also
    // hears the final offset.
    Action* move = Sequence::create({MoveTo::create(seconds, offset), CallFunc::create([this] {
                                         unschedule(kFollowKey);
                                         notify();
                                     })});
    if (!move) return;
    move->setTag(kScrollActionTag);
    container_->runAction(move);
    // The handler follows the animation frame by frame.
    schedule(kFollowKey, [this](float) { notify(); });
}

void ScrollView::notify() {
    if (!onScroll_) return;
    // The handler may release the view or install another handler. The extra reference and the
    // copy keep both the view and the running function alive until the call returns.
    Ref<ScrollView> self(this);
    const ScrollHandler handler = onScroll_;
    handler(this);
}

void ScrollView::relocate(bool animated) {
    const Vec2 current = getContentOffset();
    const Vec2 target = clampToRange(current);
    // Already in range: no animation starts and the handler is not called.
    if (target == current) return;
    if (animated) {
        setContentOffsetInDuration(target, kBounceBackSeconds);
    } else {
        setContentOffset(target);
    }
}

// --- Touches -----------------------------------------------------------------------------

void ScrollView::setTouchEnabled(bool enabled) {
    if (!enabled) dragging_ = false;
    touch_.setEnabled(enabled);
}

void ScrollView::onEnter() {
    Node::onEnter();
    touch_.attach();
}

void ScrollView::onExit() {
    touch_.detach();
    dragging_ = false;
    Node::onExit();
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    // A second finger is refused while one is dragging, so only one touch moves the container.
    if (!touch_.isEnabled() || dragging_ || !container_ || !isShownOnScreen()) return false;
    if (!containsTouch(touch, Rect(Vec2(), getViewSize()))) return false;
    // Catches a container that is still sliding. The insets are then refreshed, because the
    // container's size or scale may have changed since they were last computed.
    stopScrolling();
    updateInset();
    dragging_ = true;
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    if (!dragging_) return;
    // Both points are converted, so the difference is in the view's own units: in a view scaled by
    // 2, a movement of 10 outside is 5 here.
    Vec2 delta = convertToNodeSpace(touch.location) - convertToNodeSpace(touch.previousLocation);
    if (direction_ == Direction::Horizontal) delta.y = 0.0f;
    if (direction_ == Direction::Vertical) delta.x = 0.0f;
    const Vec2 wanted = getContentOffset() + delta;
    container_->setPosition(bounceable_ ? clampToInsets(wanted) : clampToRange(wanted));
    notify();
}

void ScrollView::onTouchEnded(const Touch&) {
    if (!dragging_) return;
    dragging_ = false;
    // Slides back only if the drag ended outside the resting range.
    relocate(true);
}

void ScrollView::onTouchCancelled(const Touch&) {
    if (!dragging_) return;
    dragging_ = false;
    relocate(true);
}

}  // namespace stage
