/*
 * Builds and dresses the table's buttons. A button is made by create(), may get its other faces
 * from dressAsAction(), and can be recaptioned at any time with setCaption(), which swaps fonts,
 * backgrounds and size together. The key hint is an ordinary child found by its tag, so no
 * separate pointer to it is kept; setCaption() uses that tag to put it back in its corner when the
 * height changes.
 */
#include "scenes/TableButtons.h"

#include <string>
#include <utility>

#include "scenes/GameSceneLayout.h"
#include "stage/scene/NineSlice.h"
#include "stage/text/BitmapLabel.h"

namespace layout = table_layout;

namespace table_buttons {

namespace {

constexpr int kKeyHintTag = 0x4B48;

// Highlighted comes last, so when setCaption() goes through the list its background decides the
// button's final preferred size, provided it loads.
constexpr stage::ControlState kCaptionStates[] = {stage::ControlState::Normal, stage::ControlState::Disabled,
                                                  stage::ControlState::Highlighted};

}  // namespace

stage::ControlButton* create(float x, float y, const char* image, const char* title, const char* font, Handler onClick) {
    stage::NineSlice* background = stage::NineSlice::create(image);
    if (!background) return nullptr;
    const stage::Size natural = background->getOriginalSize();
    stage::BitmapLabel* label = nullptr;
    // Without both a title and a font the label stays null and the button is made with its
    // background alone. The wrap width leaves CAPTION_INSET free in total, not on each side.
    if (title && font) label = stage::BitmapLabel::create(title, font, natural.width - layout::CAPTION_INSET, stage::TextAlign::Center);
    stage::ControlButton* button = stage::ControlButton::create(label, background);
    if (!button) return nullptr;
    button->setPosition(x, y);
    button->setPreferredSize(natural);
    button->addHandler(stage::ControlEvent::TouchUpInside, std::move(onClick));
    return button;
}

// The normal face stays as create() made it. If a label or background cannot be made, that state
// keeps what it had. The button itself must not be null.
void dressAsAction(stage::ControlButton* button, stage::Vec2 anchor, const char* title, const char* pressedImage) {
    button->setAnchorPoint(anchor);
    button->setZoomOnTouchDown(false);
    for (stage::ControlState state : {stage::ControlState::Disabled, stage::ControlState::Highlighted}) {
        if (stage::BitmapLabel* label = stage::BitmapLabel::create(title, layout::ACTION_PRESSED_FONT)) {
            button->setTitleLabelForState(label, state);
        }
        if (stage::NineSlice* background = stage::NineSlice::create(pressedImage)) {
            button->setBackgroundForState(background, state);
        }
    }
}

void setCaption(stage::ControlButton* button, const char* text, float scale) {
    if (!button || !text) return;
    // A line break in the text picks the look: "Call" takes the one-line face, "Call\n200" the
    // two-line one. Text that merely wraps still counts as one line.
    const bool twoLines = std::string(text).find('\n') != std::string::npos;
    const layout::CaptionLook& look = twoLines ? layout::TWO_LINE_CAPTION : layout::ONE_LINE_CAPTION;
    for (stage::ControlState state : kCaptionStates) {
        const bool normal = state == stage::ControlState::Normal;
        stage::NineSlice* background = stage::NineSlice::create(normal ? look.normalImage : look.pressedImage);
        if (auto* label = dynamic_cast<stage::BitmapLabel*>(button->getTitleLabelForState(state))) {
            label->setScale(scale);
            label->setAlignment(stage::TextAlign::Center);
            label->setFontFile(normal ? look.normalFont : look.pressedFont);
            // The wrap width is in the label's own units: a smaller caption may use more
            // of them, so that it wraps at the button's edge and not before.
            if (background && scale > 0) {
                // A background 120 wide with an inset of 20 and a scale of 0.5 gives a width of
                // 200, which covers 100 once scaled. The scale test above avoids dividing by zero.
                label->setWidth((background->getOriginalSize().width - layout::CAPTION_INSET) / scale);
            }
        }
        button->setTitleForState(text, state);
        if (background) {
            button->setBackgroundForState(background, state);
            button->setPreferredSize(background->getOriginalSize());
        }
    }
    // The key hint keeps to the top-left corner of the button, whatever its height.
    if (stage::Node* hint = button->getChildByTag(kKeyHintTag)) {
        // Read the height only after the loop, since the new backgrounds may have changed it. A
        // height of 60 and a margin of 10 put the hint at 50.
        hint->setPosition(layout::KEY_HINT_MARGIN.x, button->getContentSize().height - layout::KEY_HINT_MARGIN.y);
        button->reorderChild(hint, 1);
    }
}

// Places the hint by the button's present height; setCaption() corrects it later. Calling this
// twice would add a second child with the same tag.
void addKeyHint(stage::ControlButton* button, const char* key) {
    stage::BitmapLabel* hint = stage::BitmapLabel::create(key, layout::KEY_HINT_FONT);
    if (!hint) return;
    hint->setScale(layout::KEY_HINT_SCALE);
    hint->setPosition(layout::KEY_HINT_MARGIN.x, button->getContentSize().height - layout::KEY_HINT_MARGIN.y);
    button->addChild(hint, 1, kKeyHintTag);
}

// Null also when the tagged child is not a bitmap label.
stage::BitmapLabel* keyHint(const stage::ControlButton* button) {
    return button ? dynamic_cast<stage::BitmapLabel*>(button->getChildByTag(kKeyHintTag)) : nullptr;
}

}  // namespace table_buttons
