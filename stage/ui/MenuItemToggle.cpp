/*
 * Stacks all sub-items at the same spot as children and shows one at a time. setSelectedIndex() is
 * the one place that changes index, visibility and content size, so the three stay in step.
 * Highlighting goes to the shown sub-item only, while enabling reaches all of them.
 */
#include "stage/ui/MenuItemToggle.h"

namespace stage {

MenuItemToggle* MenuItemToggle::create(const std::vector<MenuItem*>& items, Callback callback) {
    Ref<MenuItemToggle> toggle = adopt(new MenuItemToggle());
    if (!toggle->initWithItems(items, std::move(callback))) return nullptr;
    return toggle.autorelease();
}

bool MenuItemToggle::initWithItems(const std::vector<MenuItem*>& items, Callback callback) {
    if (!initWithCallback(std::move(callback))) return false;
    for (MenuItem* item : items) {
        if (!item) continue;
        items_.emplace_back(item);
        item->setAnchorPoint(Vec2());
        item->setPosition(Vec2());
        addChild(item);
    }
    // Null entries were skipped above, so a list of nulls fails like an empty one. Success
    // therefore means at least one item, which the modulo in activate() needs to avoid dividing by
    // zero.
    if (items_.empty()) return false;
    setSelectedIndex(0);
    return true;
}

MenuItem* MenuItemToggle::getItem(int index) const {
    if (index < 0 || index >= static_cast<int>(items_.size())) return nullptr;
    return items_[static_cast<std::size_t>(index)].get();
}

MenuItem* MenuItemToggle::getSelectedItem() const { return getItem(selected_); }

void MenuItemToggle::setSelectedIndex(int index) {
    if (!getItem(index)) return;
    selected_ = index;
    for (std::size_t i = 0; i < items_.size(); ++i) items_[i]->setVisible(static_cast<int>(i) == index);
    setContentSize(items_[static_cast<std::size_t>(index)]->getContentSize());
}

void MenuItemToggle::activate() {
    if (!isEnabled()) return;
    // Wraps at the end: with three items and selected_ at 2, (2 + 1) % 3 gives 0.
    setSelectedIndex((selected_ + 1) % static_cast<int>(items_.size()));
    MenuItem::activate();
}

void MenuItemToggle::selected() {
    MenuItem::selected();
    if (MenuItem* item = getSelectedItem()) item->selected();
}

void MenuItemToggle::unselected() {
    MenuItem::unselected();
    if (MenuItem* item = getSelectedItem()) item->unselected();
}

void MenuItemToggle::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    for (const Ref<MenuItem>& item : items_) item->setEnabled(enabled);
}

}  // namespace stage
