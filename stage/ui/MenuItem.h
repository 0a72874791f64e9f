#pragma once
// One tappable entry of a Menu. The menu finds the item under a touch, selects it while
// the finger is on it and activates it when the touch ends on it; activation calls the
// item's callback with the item as sender. A disabled item is never selected.

#include <functional>

#include "stage/scene/Node.h"

namespace stage {

class MenuItem : public Node {
public:
    using Callback = std::function<void(MenuItem* sender)>;

    static MenuItem* create(Callback callback = {});
    virtual bool initWithCallback(Callback callback);

    void setCallback(Callback callback) { callback_ = std::move(callback); }

    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    bool isSelected() const { return selected_; }

    // Runs the callback (when enabled).
    virtual void activate();

    // The item's box in its parent's space (where the menu looks for touches).
    Rect rect() const { return getBoundingBox(); }

protected:
    MenuItem() = default;

private:
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

}  // namespace stage
