#pragma once
// A menu item drawn with images: the normal one, the selected one while pressed and the
// disabled one (each falls back to the normal image when missing). Its content size is
// the normal image's size.

#include <string>

#include "stage/ui/MenuItem.h"
#include "stage/scene/Sprite.h"

namespace stage {

class MenuItemImage : public MenuItem {
public:
    // Null when the normal image cannot be loaded; an empty path means none.
    static MenuItemImage* create(const std::string& normal, const std::string& selected, Callback callback = {});
    static MenuItemImage* create(const std::string& normal, const std::string& selected, const std::string& disabled,
                                 Callback callback = {});
    static MenuItemImage* createWithSprites(Sprite* normal, Sprite* selected, Sprite* disabled, Callback callback = {});

    virtual bool initWithSprites(Sprite* normal, Sprite* selected, Sprite* disabled, Callback callback);

    Sprite* getNormalImage() const { return normal_.get(); }
    Sprite* getSelectedImage() const { return selected_.get(); }
    Sprite* getDisabledImage() const { return disabled_.get(); }

    void setEnabled(bool enabled) override;
    void selected() override;
    void unselected() override;

protected:
    MenuItemImage() = default;

private:
    void refresh();

    Ref<Sprite> normal_;
    Ref<Sprite> selected_;
    Ref<Sprite> disabled_;
};

}  // namespace stage
