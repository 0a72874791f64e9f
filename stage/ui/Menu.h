#pragma once
// A node holding menu items that claims touches falling on one of them. Like a layer it
// covers the design area, but it sits with its origin at the design area's centre, so
// the items' positions are offsets from the middle of the screen.
//
// A touch that begins on an enabled, visible item is claimed (and swallowed); the item
// under the finger is selected while the touch moves; when the touch ends on an item
// that item is activated. The menu hears touches before ordinary widgets
// (kTouchPriority) and only while it is on screen, enabled and visible.

#include <vector>

#include "stage/ui/MenuItem.h"
#include "stage/scene/Node.h"
#include "stage/input/TouchHandler.h"
#include "stage/input/TouchRegistration.h"

namespace stage {

class Menu : public Node, public TouchHandler {
public:
    static constexpr int kTouchPriority = -128;

    static Menu* create();
    static Menu* create(const std::vector<MenuItem*>& items);
    bool init() override;
    virtual bool initWithItems(const std::vector<MenuItem*>& items);

    void addItem(MenuItem* item) { addChild(item); }

    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    MenuItem* getSelectedItem() const { return selected_.get(); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

    void onEnter() override;
    void onExit() override;

protected:
    Menu() = default;
    ~Menu() override;

private:
    MenuItem* itemAt(const Touch& touch) const;
    void select(MenuItem* item);

    bool enabled_ = true;
    bool tracking_ = false;
    Ref<MenuItem> selected_;
    TouchRegistration touch_{this, kTouchPriority, /*swallows=*/true};
};

}  // namespace stage
