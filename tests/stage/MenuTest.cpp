/*
 * Tests menus by tapping at screen positions and looking at callbacks and visible pictures. A menu
 * sits at the screen centre, (512, 300), so an item without a position of its own is hit there.
 * Touches go in through the backend and take effect when a frame is run, so each test runs a frame
 * before checking their result.
 */
#include <gtest/gtest.h>

#include <vector>

#include "WidgetFixture.h"
#include "stage/ui/Menu.h"
#include "stage/ui/MenuItemImage.h"
#include "stage/ui/MenuItemToggle.h"
#include "stage/scene/Sprite.h"

namespace {

using stage::Menu;
using stage::MenuItem;
using stage::MenuItemImage;
using stage::MenuItemToggle;
using stage::Vec2;

class MenuTest : public WidgetTest {
protected:
    stage::Sprite* picture(const char* key) { return stage::Sprite::createWithTexture(solid(key, 40, 40)); }
    // Without a log the item still gets a callback, which then does nothing.
    MenuItemImage* item(std::vector<MenuItem*>* log = nullptr) {
        return MenuItemImage::createWithSprites(picture("n"), picture("s"), picture("d"), [log](MenuItem* sender) {
            if (log) log->push_back(sender);
        });
    }
};

TEST_F(MenuTest, ItemPositionsAreOffsetsFromTheScreenCentre) {
    std::vector<MenuItem*> taps;
    MenuItemImage* a = item(&taps);
    a->setPosition(Vec2(100, 50));  // (612, 350) on screen, 40 x 40
    Menu* menu = Menu::create({a});
    scene->addChild(menu);
    frame();
    EXPECT_EQ(menu->getPosition(), Vec2(512, 300));

    struct Case {
        const char* what;
        Vec2 down, up;
        std::size_t taps;
    };
    // The item covers x from 592 to 632 and y from 330 to 370. So (615, 345) is still on it, (652,
    // 350) is 20 to the right, and (100, 50) is what a hit would need if offsets counted from the
    // corner.
    const Case cases[] = {
        {"on the item", {612, 350}, {615, 345}, 1},
        {"beside it", {652, 350}, {652, 350}, 0},
        {"dragged off before the end", {612, 350}, {600, 100}, 0},
        {"at the offset from the bottom-left corner instead", {100, 50}, {100, 50}, 0},
    };
    for (const Case& c : cases) {
        taps.clear();
        backend.touchDown(0, c.down);
        backend.touchUp(0, c.up);
        frame();
        EXPECT_EQ(taps.size(), c.taps) << c.what;
    }
}

TEST_F(MenuTest, ImageItemShowsItsSelectedAndDisabledPictures) {
    MenuItemImage* a = item();
    Menu* menu = Menu::create({a});
    scene->addChild(menu);
    frame();
    EXPECT_TRUE(a->getNormalImage()->isVisible());
    backend.touchDown(0, Vec2(512, 300));
    // A frame runs while the finger is still down; the selected picture shows only until the
    // release.
    frame();
    EXPECT_TRUE(a->getSelectedImage()->isVisible());
    EXPECT_FALSE(a->getNormalImage()->isVisible());
    backend.touchUp(0, Vec2(512, 300));
    frame();
    EXPECT_TRUE(a->getNormalImage()->isVisible());

    a->setEnabled(false);
    // The disabled picture appears at once, with no frame in between.
    EXPECT_TRUE(a->getDisabledImage()->isVisible());
    backend.touchDown(0, Vec2(512, 300));
    frame();
    EXPECT_EQ(menu->getSelectedItem(), nullptr) << "a disabled item is not selected";
    backend.touchUp(0, Vec2(512, 300));
    frame();
}

TEST_F(MenuTest, ToggleSwitchesBeforeItsCallbackAndWrapsAround) {
    std::vector<int> seen;
    MenuItemToggle* toggle = MenuItemToggle::create({item(), item()}, [&seen](MenuItem* sender) {
        seen.push_back(static_cast<MenuItemToggle*>(sender)->getSelectedIndex());
    });
    ASSERT_TRUE(toggle);
    scene->addChild(Menu::create({toggle}));
    frame();
    for (int i = 0; i < 3; ++i) {
        backend.tap(Vec2(512, 300));
        frame();
    }
    // Starting from index 0 of two items, three taps give 1, 0, 1. The callback reads the index
    // after the switch; read before it, the list would be 0, 1, 0.
    EXPECT_EQ(seen, (std::vector<int>{1, 0, 1}));
    EXPECT_FALSE(toggle->getItem(0)->isVisible());
    EXPECT_TRUE(toggle->getItem(1)->isVisible());
    toggle->setSelectedIndex(5);
    EXPECT_EQ(toggle->getSelectedIndex(), 1) << "an index outside the items is ignored";
    // A toggle with no items cannot be made.
    EXPECT_EQ(MenuItemToggle::create({}), nullptr);
}

TEST_F(MenuTest, DisabledOrHiddenMenuLetsTouchesThrough) {
    std::vector<MenuItem*> taps;
    Menu* menu = Menu::create({item(&taps)});
    scene->addChild(menu);
    frame();
    menu->setEnabled(false);
    backend.tap(Vec2(512, 300));
    frame();
    menu->setEnabled(true);
    menu->setVisible(false);
    backend.tap(Vec2(512, 300));
    frame();
    EXPECT_TRUE(taps.empty());
    menu->setVisible(true);
    backend.tap(Vec2(512, 300));
    frame();
    // Three taps were made, and just the one on the enabled and visible menu counts.
    EXPECT_EQ(taps.size(), 1u);
}

TEST_F(MenuTest, CallbackMayRemoveTheMenu) {
    Menu* menu = nullptr;
    // The item is needed to create the menu, so the menu pointer is captured by reference and read
    // at tap time, when it has been set.
    MenuItem* a = MenuItem::create([&menu](MenuItem*) { menu->removeFromParent(); });
    // This item has no picture to take a size from, so it needs one to be hit.
    a->setContentSize(stage::Size(50, 50));
    menu = Menu::create({a});
    scene->addChild(menu);
    frame();
    // The menu removes itself while it is still handling this very tap, and must get through it.
    backend.tap(Vec2(512, 300));
    frame();
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

}  // namespace
