/*
 * Holds up to three sprites as permanent children and shows one at a time. The create functions
 * lead to initWithSprites, and each change of state updates the base class first and then calls
 * refresh, which works out the visible sprite from the base's flags.
 */
#include "stage/ui/MenuItemImage.h"

namespace stage {
namespace {

// An empty path gives null without trying to load, which leaves that optional image out.
Sprite* load(const std::string& path) { return path.empty() ? nullptr : Sprite::create(path); }

}  // namespace

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected, Callback callback) {
    return create(normal, selected, std::string(), std::move(callback));
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, Callback callback) {
    return createWithSprites(load(normal), load(selected), load(disabled), std::move(callback));
}

MenuItemImage* MenuItemImage::createWithSprites(Sprite* normal, Sprite* selected, Sprite* disabled, Callback callback) {
    Ref<MenuItemImage> item = adopt(new MenuItemImage());
    if (!item->initWithSprites(normal, selected, disabled, std::move(callback))) return nullptr;
    return item.autorelease();
}

bool MenuItemImage::initWithSprites(Sprite* normal, Sprite* selected, Sprite* disabled, Callback callback) {
    // The normal sprite is required, as it sets the item's size and is what refresh falls back to.
    // It is tested before any other setup.
    if (!normal || !initWithCallback(std::move(callback))) return false;
    normal_ = normal;
    selected_ = selected;
    disabled_ = disabled;
    setContentSize(normal->getContentSize());
    for (Sprite* s : {normal, selected, disabled}) {
        if (!s) continue;
        // All sprites share the item's lower left corner, so switching images does not shift them.
        // Only the normal one sets the touch area, even if another is larger.
        s->setAnchorPoint(Vec2());
        s->setPosition(Vec2());
        addChild(s);
    }
    refresh();
    return true;
}

// Disabled is considered before selected: a disabled item without its own image shows the normal
// one, even if it is still selected. Here selected_ is the sprite; the base's flag of the same
// name is read through isSelected().
void MenuItemImage::refresh() {
    Sprite* shown = normal_.get();
    if (!isEnabled() && disabled_) {
        shown = disabled_.get();
    } else if (isEnabled() && isSelected() && selected_) {
        shown = selected_.get();
    }
    for (Sprite* s : {normal_.get(), selected_.get(), disabled_.get()}) {
        if (s) s->setVisible(s == shown);
    }
}

void MenuItemImage::setEnabled(bool enabled) {
    // The base call comes first because refresh reads the flag it sets; in the other order the
    // image would lag one change behind.
    MenuItem::setEnabled(enabled);
    refresh();
}

void MenuItemImage::selected() {
    MenuItem::selected();
    refresh();
}

void MenuItemImage::unselected() {
    MenuItem::unselected();
    refresh();
}

}  // namespace stage
