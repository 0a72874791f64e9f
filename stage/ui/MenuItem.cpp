/*
 * Sets up an item that cascades its opacity and colour to its children, and runs its callback so
 * that the callback may freely alter the item.
 */
#include "stage/ui/MenuItem.h"

#include "stage/base/Ref.h"

namespace stage {

MenuItem* MenuItem::create(Callback callback) {
    Ref<MenuItem> item = adopt(new MenuItem());
    if (!item->initWithCallback(std::move(callback))) return nullptr;
    return item.autorelease();
}

bool MenuItem::initWithCallback(Callback callback) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    callback_ = std::move(callback);
    return true;
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    Ref<MenuItem> self(this);  // the callback may remove the item
    // Runs a copy, so a setCallback made from inside the callback does not destroy the function
    // being executed.
    const Callback callback = callback_;
    callback(this);
}

}  // namespace stage
