#pragma once
// A menu item that switches between sub-items (two for a check box: unticked, ticked).
// Activation moves to the next sub-item first and then runs the callback, so the callback
// reads the new state from getSelectedIndex(). Only the selected sub-item is shown; the
// toggle's content size is that sub-item's.

#include <vector>

#include "stage/ui/MenuItem.h"

namespace stage {

class MenuItemToggle : public MenuItem {
public:
    // Null without any item.
    static MenuItemToggle* create(const std::vector<MenuItem*>& items, Callback callback = {});
    virtual bool initWithItems(const std::vector<MenuItem*>& items, Callback callback);

    // An index outside the items is ignored.
    void setSelectedIndex(int index);
    int getSelectedIndex() const { return selected_; }
    MenuItem* getSelectedItem() const;
    std::size_t getItemCount() const { return items_.size(); }
    MenuItem* getItem(int index) const;

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

protected:
    MenuItemToggle() = default;

private:
    std::vector<Ref<MenuItem>> items_;
    int selected_ = 0;
};

}  // namespace stage
