#pragma once
// The look shared by every game dialog: the three background images with the place of
// the close cross on each, the images and fonts of the text button and the check-box
// toggle, and the sizes and scales the builders of BaseDialog use.

#include "assets/AssetNames.h"
#include "stage/base/Geometry.h"

namespace poker {

// The sizes a dialog is built with (initWithSize); any other value is DIALOG_CUSTOM.
enum DialogSize {
    DIALOG_SMALL = 0,
    DIALOG_BIG = 1,
    DIALOG_BIG2 = 2,
    DIALOG_CUSTOM = 3,  // an empty background: the dialog draws its own
};

namespace dialog_layout {

// A place in a background: `widthShare` of the background's width plus (x, y), so a
// layout can name "the middle" or "a quarter across" without knowing the image's size.
struct Place {
    float widthShare;
    float x;
    float y;
};

struct BackgroundLook {
    const char* image;
    stage::Vec2 cross;  // the cross's centre in the background's coordinates
};

// By DialogSize, for the three sizes that have an image.
inline constexpr BackgroundLook BACKGROUNDS[] = {
    {assets::DIALOG.small, {535.0f, 305.0f}},
    {assets::DIALOG.big, {685.0f, 383.0f}},
    {assets::DIALOG.big2, {940.0f, 540.0f}},
};

inline constexpr const char* CROSS_IMAGE = assets::DIALOG.cross;

// The text button: a label on a nine-slice, another pair while pressed.
inline constexpr const char* BUTTON_IMAGE = assets::DIALOG.button;
inline constexpr const char* BUTTON_PRESSED_IMAGE = assets::DIALOG.buttonPressed;
inline constexpr const char* BUTTON_FONT = assets::FONTS.arial40yellow.file;
inline constexpr const char* BUTTON_PRESSED_FONT = assets::FONTS.arial40dim.file;
// The caption's width on the button (on screen, after the caption's scale).
inline constexpr float BUTTON_LABEL_WIDTH = 170.0f;
// The scale of every dialog button but the settings dialog's six.
inline constexpr float BUTTON_SCALE = 0.8f;
inline constexpr float SETTINGS_BUTTON_SCALE = 0.7f;

// The check-box toggle: a box with its caption to the right.
inline constexpr const char* CHECK_OFF_IMAGE = assets::DIALOG.checkOff;
inline constexpr const char* CHECK_ON_IMAGE = assets::DIALOG.checkOn;
inline constexpr const char* TOGGLE_FONT = assets::FONTS.arial50brown.file;
inline constexpr float TOGGLE_CAPTION_GAP = 5.0f;
inline constexpr float TOGGLE_CAPTION_SCALE = 0.6f;

// Titles and messages.
inline constexpr const char* TEXT_FONT = assets::FONTS.arial50brown.file;
// How far below the background's top edge a title is centred.
inline constexpr float TITLE_TOP_MARGIN = 130.0f;

}  // namespace dialog_layout
}  // namespace poker
