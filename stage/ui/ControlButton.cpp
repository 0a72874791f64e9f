/*
 * Runs a push button from three flags. enabled_ and highlighted_ choose the state whose title and
 * background relayout shows, while pressed_ marks a claimed touch and gates the move, end and
 * cancel callbacks. Touches arrive through touch_, which is attached on enter and detached on
 * exit. Each callback settles the flags and the look first and calls send afterwards, because a
 * handler may disable or remove the button.
 */
#include "stage/ui/ControlButton.h"

#include <algorithm>

#include "stage/actions/ScaleTo.h"

namespace stage {

ControlButton* ControlButton::create() { return create(nullptr, nullptr); }

ControlButton* ControlButton::create(Node* title, NineSlice* background) {
    Ref<ControlButton> button = adopt(new ControlButton());
    if (!button->initWithTitleAndBackground(title, background)) return nullptr;
    return button.autorelease();
}

ControlButton::~ControlButton() = default;

bool ControlButton::init() { return initWithTitleAndBackground(nullptr, nullptr); }

bool ControlButton::initWithTitleAndBackground(Node* title, NineSlice* background) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    if (title) setTitleLabelForState(title, ControlState::Normal);
    if (background) setBackgroundForState(background, ControlState::Normal);
    // Covers a button given neither title nor background, which no setter above has laid out.
    relayout();
    return true;
}

// --- States ------------------------------------------------------------------------------

ControlState ControlButton::getState() const {
    if (!enabled_) return ControlState::Disabled;
    return highlighted_ ? ControlState::Highlighted : ControlState::Normal;
}

void ControlButton::setTitleLabelForState(Node* title, ControlState state) {
    // This reference keeps the old title alive after its slot is overwritten, until removeChild
    // has used it.
    Ref<Node> old = titles_[index(state)];
    // Stored before the reparenting below, so the slot's reference holds the title while it leaves
    // its old parent.
    titles_[index(state)] = title;
    if (old && old.get() != title) {
        // One node may serve several states. If the same label is set for normal and highlighted,
        // replacing the highlighted one must leave it attached for normal.
        const bool stillUsed = std::any_of(std::begin(titles_), std::end(titles_), [&](const Ref<Node>& t) { return t == old; });
        if (!stillUsed) removeChild(old.get(), true);
    }
    if (title && title->getParent() != this) {
        if (title->getParent()) title->removeFromParent(false);
        addChild(title, 1);
    }
    relayout();
}

Node* ControlButton::getTitleLabelForState(ControlState state) const { return titles_[index(state)].get(); }

void ControlButton::setTitleForState(const std::string& text, ControlState state) {
    if (auto* label = dynamic_cast<BitmapLabel*>(titles_[index(state)].get())) {
        label->setString(text);
        // The label has changed its own size, so a button without a preferred size has to be
        // measured again.
        relayout();
        return;
    }
    // Reached when the state's own title is missing or is not a BitmapLabel. The new label takes
    // the normal title's font, width and alignment and replaces whatever the state had.
    auto* normal = dynamic_cast<BitmapLabel*>(titles_[index(ControlState::Normal)].get());
    if (!normal) return;  // no font to make a title with
    if (BitmapLabel* label = BitmapLabel::create(text, normal->getFontFile(), normal->getWidth(), normal->getAlignment())) {
        setTitleLabelForState(label, state);
    }
}

std::string ControlButton::getTitleForState(ControlState state) const {
    const Node* title = titles_[index(state)] ? titles_[index(state)].get() : titles_[index(ControlState::Normal)].get();
    if (const auto* label = dynamic_cast<const BitmapLabel*>(title)) return label->getString();
    return {};
}

// Follows the same order as the titles: hold the old background, store the new one, remove the old
// unless another state shares it, then reparent.
void ControlButton::setBackgroundForState(NineSlice* background, ControlState state) {
    Ref<NineSlice> old = backgrounds_[index(state)];
    backgrounds_[index(state)] = background;
    if (old && old.get() != background) {
        const bool stillUsed =
            std::any_of(std::begin(backgrounds_), std::end(backgrounds_), [&](const Ref<NineSlice>& b) { return b == old; });
        if (!stillUsed) removeChild(old.get(), true);
    }
    if (background && background->getParent() != this) {
        if (background->getParent()) background->removeFromParent(false);
        addChild(background, 0);
    }
    relayout();
}

NineSlice* ControlButton::getBackgroundForState(ControlState state) const { return backgrounds_[index(state)].get(); }

void ControlButton::setPreferredSize(Size size) {
    preferred_ = size;
    relayout();
}

void ControlButton::relayout() {
    const int shown = index(getState());
    Node* title = titles_[shown] ? titles_[shown].get() : titles_[index(ControlState::Normal)].get();
    NineSlice* background = backgrounds_[shown] ? backgrounds_[shown].get() : backgrounds_[index(ControlState::Normal)].get();

    Size size = preferred_;
    // Both sides must be positive for the preferred size to count; 200 x 0 is ignored as a whole.
    // A background of 80 x 30 with an unscaled title of 100 x 20 then gives 100 x 30.
    if (size.width <= 0.0f || size.height <= 0.0f) {
        size = Size();
        if (background) size = background->getOriginalSize();
        if (title) {
            const Size t = title->getContentSize();
            size.width = std::max(size.width, t.width * title->getScaleX());
            size.height = std::max(size.height, t.height * title->getScaleY());
        }
    }
    setContentSize(size);
    const Vec2 centre(size.width * 0.5f, size.height * 0.5f);
    for (const Ref<NineSlice>& b : backgrounds_) {
        if (!b) continue;
        // Compared by node and not by slot, so a background shared by several states stays visible
        // when any of them is shown.
        b->setVisible(b.get() == background);
        b->setAnchorPoint(Vec2(0.5f, 0.5f));
        b->setPreferredSize(size);
        b->setPosition(centre);
    }
    for (const Ref<Node>& t : titles_) {
        if (!t) continue;
        t->setVisible(t.get() == title);
        t->setAnchorPoint(Vec2(0.5f, 0.5f));
        t->setPosition(centre);
    }
}

void ControlButton::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    // Disabling during a press ends it without an event: with pressed_ cleared, the later end or
    // cancel returns at once. The highlight is cleared directly because relayout runs below
    // anyway.
    if (!enabled && pressed_) {
        pressed_ = false;
        highlighted_ = false;
        zoom(false);
    }
    relayout();
}

void ControlButton::setHighlighted(bool highlighted) {
    // Moves that stay on the same side of the button's edge stop here; otherwise each one would
    // restart the zoom.
    if (highlighted == highlighted_) return;
    highlighted_ = highlighted;
    relayout();
    zoom(highlighted);
}

void ControlButton::zoom(bool in) {
    if (!zoomOnTouchDown_) return;
    if (in && !getActionByTag(kZoomActionTag)) {
        // The resting scale is taken when the zoom starts, so a button scaled by its
        // owner zooms from its own size; a press that comes while the button is still
        // shrinking back keeps the resting scale it had.
        restingScaleX_ = getScaleX();
        restingScaleY_ = getScaleY();
    }
    // The previous zoom is stopped first, so two never pull at the scale together. From a resting
    // scale of 2, a press heads for 2.2 and a release for 2.
    stopActionByTag(kZoomActionTag);
    const float f = in ? kZoomFactor : 1.0f;
    if (Action* a = ScaleTo::create(kZoomSeconds, restingScaleX_ * f, restingScaleY_ * f)) {
        // The tag is how the next zoom and onExit find out that this one is still running.
        a->setTag(kZoomActionTag);
        runAction(a);
    }
}

// --- Touches -----------------------------------------------------------------------------

void ControlButton::setTouchEnabled(bool enabled) {
    if (enabled == touch_.isEnabled()) return;
    // Switching touch off during a press drops the press without an event, but the highlight and
    // the zoom still go back.
    if (!enabled && pressed_) {
        pressed_ = false;
        setHighlighted(false);
    }
    touch_.setEnabled(enabled);
}

void ControlButton::onEnter() {
    Node::onEnter();
    touch_.attach();
}

void ControlButton::onExit() {
    touch_.detach();
    // Clearing the highlight may start a shrinking zoom; the block below then stops it and sets
    // the resting scale at once.
    if (pressed_) {
        pressed_ = false;
        setHighlighted(false);
    }
    // A zoom cut short here (a handler removing its own button) would leave the button
    // enlarged for good: it leaves at its resting scale instead.
    if (getActionByTag(kZoomActionTag)) {
        stopActionByTag(kZoomActionTag);
        setScaleX(restingScaleX_);
        setScaleY(restingScaleY_);
    }
    Node::onExit();
}

bool ControlButton::isTouchInside(const Touch& touch) const { return containsTouch(touch); }

bool ControlButton::onTouchBegan(const Touch& touch) {
    // A second touch is turned away while pressed_ is set, so the flag stands for one touch at a
    // time.
    if (!enabled_ || !touch_.isEnabled() || pressed_ || !isShownOnScreen() || !isTouchInside(touch)) return false;
    pressed_ = true;
    setHighlighted(true);
    // Even if a handler disables or removes the button here, the touch stays claimed; the later
    // callbacks check pressed_ for themselves.
    send(ControlEvent::TouchDown);
    return true;
}

void ControlButton::onTouchMoved(const Touch& touch) {
    if (!pressed_ || !enabled_) return;
    // Dragging out drops the highlight and dragging back restores it. pressed_ stays set
    // throughout and no event is sent.
    setHighlighted(isTouchInside(touch));
}

void ControlButton::onTouchEnded(const Touch& touch) {
    if (!pressed_) return;
    // Cleared before reporting, so a handler finds the button already released.
    pressed_ = false;
    setHighlighted(false);
    if (!enabled_) return;
    send(isTouchInside(touch) ? ControlEvent::TouchUpInside : ControlEvent::TouchUpOutside);
}

void ControlButton::onTouchCancelled(const Touch&) {
    if (!pressed_) return;
    pressed_ = false;
    setHighlighted(false);
    send(ControlEvent::TouchCancel);
}

void ControlButton::addHandler(ControlEvent events, Handler handler) {
    // An empty std::function throws when called, so it is never stored for send to reach.
    if (handler) handlers_.push_back({events, std::move(handler)});
}

void ControlButton::send(ControlEvent event) {
    // A handler may remove this button or change its handlers: work on a copy, alive.
    Ref<ControlButton> self(this);
    // Because of the copy, a handler removed during the report still gets this event, and one
    // added waits for the next.
    const std::vector<Entry> handlers = handlers_;
    for (const Entry& e : handlers) {
        if (hasEvent(e.events, event)) e.handler(this, event);
    }
}

}  // namespace stage
