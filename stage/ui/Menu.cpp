/*
 * Follows one touch at a time and turns it into selecting and activating items. tracking_ marks a
 * claimed touch, while selected_ holds the item under the finger and may be null when the finger
 * slides off. Changes of selection go through select, which keeps the selected and unselected
 * calls paired.
 */
#include "stage/ui/Menu.h"

#include "stage/scene/Stage.h"

namespace stage {

Menu* Menu::create() { return create({}); }

Menu* Menu::create(const std::vector<MenuItem*>& items) {
    Ref<Menu> menu = adopt(new Menu());
    if (!menu->initWithItems(items)) return nullptr;
    return menu.autorelease();
}

Menu::~Menu() = default;

bool Menu::init() { return initWithItems({}); }

bool Menu::initWithItems(const std::vector<MenuItem*>& items) {
    if (!Node::init()) return false;
    const Size design = Stage::instance().getDesignSize();
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(design);
    setPosition(Vec2(design.width * 0.5f, design.height * 0.5f));
    setCascadeOpacityEnabled(true);
    for (MenuItem* item : items) {
        // Null entries are skipped, so a list may hold items that failed to load.
        if (item) addChild(item);
    }
    return true;
}

void Menu::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Disabling during a touch drops it: the later end finds tracking_ false and activates
    // nothing.
    if (!enabled && tracking_) {
        select(nullptr);
        tracking_ = false;
    }
}

void Menu::onEnter() {
    Node::onEnter();
    touch_.attach();
}

void Menu::onExit() {
    touch_.detach();
    select(nullptr);
    tracking_ = false;
    Node::onExit();
}

MenuItem* Menu::itemAt(const Touch& touch) const {
    // The point is taken into the menu's own space because rect() is in the item's parent space.
    // Hidden and disabled items are passed over, so an item beneath one can still be hit.
    const Vec2 p = convertTouchToNodeSpace(touch);
    // The topmost item first: children are kept in drawing order.
    const std::vector<Node*>& children = getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item && item->isVisible() && item->isEnabled() && item->rect().contains(p)) return item;
    }
    return nullptr;
}

void Menu::select(MenuItem* item) {
    // Moves within the same item stop here, so its selected() is not called again for each one.
    if (selected_.get() == item) return;
    if (selected_) selected_->unselected();
    selected_ = item;
    if (item) item->selected();
}

bool Menu::onTouchBegan(const Touch& touch) {
    // A second finger is refused while the first is tracked.
    if (!enabled_ || tracking_ || !isShownOnScreen()) return false;
    MenuItem* item = itemAt(touch);
    if (!item) return false;
    tracking_ = true;
    select(item);
    return true;
}

void Menu::onTouchMoved(const Touch& touch) {
    // Off every item the selection becomes null but tracking goes on, so sliding back, or onto
    // another item, selects again.
    if (tracking_) select(itemAt(touch));
}

void Menu::onTouchEnded(const Touch& touch) {
    if (!tracking_) return;
    tracking_ = false;
    // The Ref holds the item after select(nullptr) lets go of it. The item is tested again at the
    // final point, since the finger may have left it or it may have been disabled. Activation
    // comes last, with the menu's state already reset, because the callback may change or remove
    // the menu.
    Ref<MenuItem> item = selected_;
    select(nullptr);
    if (item && itemAt(touch) == item.get()) item->activate();
}

void Menu::onTouchCancelled(const Touch&) {
    tracking_ = false;
    select(nullptr);
}

}  // namespace stage
