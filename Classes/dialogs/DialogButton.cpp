/*
 * Makes the nine-slice backgrounds and captions of the dialogs' text button and joins them into
 * one button with a normal and a highlighted look. The caption is measured before it is built, so
 * that its scale can be lowered to fit.
 */
#include "dialogs/DialogButton.h"

#include <string>

#include "dialogs/DialogLayout.h"
#include "stage/scene/NineSlice.h"
#include "stage/text/BitmapLabel.h"
#include "stage/ui/ControlButton.h"

namespace poker::dialog_button {

namespace layout = dialog_layout;

stage::NineSlice* background(const char* image) {
    stage::NineSlice* slice = stage::NineSlice::create(image);
    if (slice) slice->setPreferredSize(slice->getOriginalSize());
    return slice;
}

stage::BitmapLabel* caption(const char* title, const char* font, float scale) {
    // The width is what the caption may take on the button, after its scale, so
    // "Stakes/Speed" stays one word.
    const std::string text = title ? title : "";
    // Also keeps the division by scale below from meeting zero.
    if (scale <= 0.0f) scale = 1.0f;
    // This label serves only to measure the unwrapped text. If the label width were 160, a text
    // 400 wide at scale 0.5 would need 200, so scale drops to 160 / 400 = 0.4.
    if (stage::BitmapLabel* line = stage::BitmapLabel::create(text, font)) {
        const float natural = line->getContentSize().width;
        if (natural * scale > layout::BUTTON_LABEL_WIDTH) scale = layout::BUTTON_LABEL_WIDTH / natural;
    }
    // The wrapping width applies before scaling, hence the division: 160 / 0.4 = 400, just the
    // text's own width.
    stage::BitmapLabel* label =
        stage::BitmapLabel::create(text, font, layout::BUTTON_LABEL_WIDTH / scale, stage::TextAlign::Center);
    if (label) label->setScale(scale);
    return label;
}

stage::ControlButton* create(const char* title, float scale) {
    stage::BitmapLabel* normal = caption(title, layout::BUTTON_FONT, scale);
    stage::BitmapLabel* pressed = caption(title, layout::BUTTON_PRESSED_FONT, scale);
    stage::NineSlice* image = background(layout::BUTTON_IMAGE);
    stage::ControlButton* button = image ? stage::ControlButton::create(normal, image) : nullptr;
    if (!button) return nullptr;
    button->setZoomOnTouchDown(false);
    button->setPreferredSize(image->getOriginalSize());
    if (stage::NineSlice* down = background(layout::BUTTON_PRESSED_IMAGE)) {
        button->setBackgroundForState(down, stage::ControlState::Highlighted);
    }
    if (pressed) button->setTitleLabelForState(pressed, stage::ControlState::Highlighted);
    return button;
}

}  // namespace poker::dialog_button
