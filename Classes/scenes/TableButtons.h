#pragma once
// The look of the table's buttons: a nine-slice button with a caption, the pressed and
// disabled faces of the action buttons, their one- and two-line captions, and the key hint
// in a button's corner.

#include <functional>

#include "stage/base/Geometry.h"
#include "stage/ui/ControlButton.h"

namespace stage {
class BitmapLabel;
class Node;
}  // namespace stage

namespace table_buttons {

using Handler = std::function<void(stage::Node*, stage::ControlEvent)>;

// A button of `image` at its natural size with an optional caption; `onClick` on a tap.
stage::ControlButton* create(float x, float y, const char* image, const char* title, const char* font, Handler onClick);
// The pressed and disabled faces and captions of an action button.
void dressAsAction(stage::ControlButton* button, stage::Vec2 anchor, const char* title, const char* pressedImage);
// A caption of one or two lines at `scale`, on the face that fits it; the key hint stays
// in the top-left corner.
void setCaption(stage::ControlButton* button, const char* text, float scale);
void addKeyHint(stage::ControlButton* button, const char* key);
// The button's key hint, or null.
stage::BitmapLabel* keyHint(const stage::ControlButton* button);

}  // namespace table_buttons
