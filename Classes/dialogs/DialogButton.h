#pragma once
// The dialogs' text button and its parts, for the dialogs and for a screen that shows a
// button in the dialogs' look: a caption on the button image, another pair while pressed.
// Each returns an engine-owned (autoreleased) node, or null when an image or font is
// missing. Main thread only.

namespace stage {
class BitmapLabel;
class ControlButton;
class NineSlice;
}  // namespace stage

namespace poker::dialog_button {

// A nine-slice button background at the image's own size.
stage::NineSlice* background(const char* image);
// A caption at `scale` (1 when not positive) that fits the button on one line: a caption
// wider than the button's label width is scaled down rather than broken.
stage::BitmapLabel* caption(const char* title, const char* font, float scale);
// The button with its normal and pressed looks, not yet placed and without a handler.
stage::ControlButton* create(const char* title, float scale);

}  // namespace poker::dialog_button
