/*
 * Builds one page with three number pickers over the table picture: the vertical bet picker at the
 * right edge and two horizontal ones at the left. Each picker gets its range first, then its
 * value, and then joins the scene. The horizontal ones also get a caption, which is created only
 * when its picker was. Nothing is animated or tapped here, so the page shows the pickers as they
 * were set up.
 */
#include "widget-shots/PickerShots.h"

#include "assets/AssetNames.h"
#include "stage/scene/Sprite.h"
#include "stage/text/BitmapLabel.h"
#include "widgets/NumberPicker.h"
#include "widgets/NumberPickerHor.h"

namespace widgetshots {

namespace {

struct PickerPage {
    const char* background = assets::TABLE.background;
    const char* font = assets::FONTS.arial20bold.file;
    // With the right edge anchored at 1030, the picker reaches 6 units past the 1024-wide surface.
    stage::Vec2 pickerAt{1030.0f, 0.0f};  // anchor (1, 0), as the table opens it
    unsigned long long minimum = 100, stack = 25000, value = 2400, pot = 3150;
    // Captions stand 40 above their picker's position, at y 240 and 360. The seats caption
    // therefore stays below the stakes picker at y 320, and moving either picker has to keep that
    // gap.
    stage::Vec2 seatsAt{80.0f, 200.0f}, stakesAt{80.0f, 320.0f};
    float captionRaise = 40.0f;
};
constexpr PickerPage PAGE;

void caption(stage::Node* parent, const char* text, stage::Vec2 at) {
    if (stage::BitmapLabel* label = stage::BitmapLabel::create(text, PAGE.font)) {
        label->setAnchorPoint(stage::Vec2(0.0f, 0.5f));
        label->setPosition(at);
        parent->addChild(label, 1);
    }
}

}  // namespace

stage::Scene* pickerPage() {
    stage::Scene* scene = stage::Scene::create();
    if (stage::Sprite* bg = stage::Sprite::create(PAGE.background)) {
        bg->setPosition(512.0f, 300.0f);
        scene->addChild(bg, -1);
    }
    if (poker::NumberPicker* picker = poker::NumberPicker::create()) {
        picker->setAnchorPoint(stage::Vec2(1.0f, 0.0f));
        picker->setPosition(PAGE.pickerAt);
        picker->setMinValue(PAGE.minimum);
        picker->setMaxValue(PAGE.stack);
        picker->setValue(PAGE.value);
        // The pot is a plain field beside the range. Here 3150 lies between the minimum of 100 and
        // the stack of 25000.
        picker->potValue = PAGE.pot;
        scene->addChild(picker);
    }
    if (poker::NumberPickerHor* seats = poker::NumberPickerHor::create()) {
        // Set before the range and the value. The stakes picker below keeps the default, and its
        // range is far wider: 50 to 200000 against 2 to 9.
        seats->linear = true;
        seats->setMinValue(2);
        seats->setMaxValue(9);
        seats->setValue(6);
        seats->setPosition(PAGE.seatsAt);
        scene->addChild(seats);
        // The caption is fixed text and does not follow the picker, so a change to the value 6
        // must be repeated here.
        caption(scene, "Max. players: 6", PAGE.seatsAt + stage::Vec2(0.0f, PAGE.captionRaise));
    }
    if (poker::NumberPickerHor* stakes = poker::NumberPickerHor::create()) {
        stakes->setMinValue(50);
        stakes->setMaxValue(200000);
        stakes->setValue(10000);
        stakes->setPosition(PAGE.stakesAt);
        scene->addChild(stakes);
        // Also fixed text: 10.0K is the picker's value of 10000 and 5.0K is half of it.
        caption(scene, "Stakes: 5.0K / 10.0K", PAGE.stakesAt + stage::Vec2(0.0f, PAGE.captionRaise));
    }
    return scene;
}

}  // namespace widgetshots
