#pragma once

#include "Canvas.h"

namespace assetgen {

class AssetWriter;

// Draws the bet picker: the vertical track (its handle travels from y 120 to 495 of the
// picker and sits at x = 3 + track width / 2), the value display over the track's top, the
// handle, the shortcut buttons and their panel (buttons at y 65 ... 416), and the thin
// horizontal scale with its knob (travel 15 ... 395) used by the settings dialogs.
class SliderPainter {
public:
    static constexpr int TRACK_WIDTH = 80, TRACK_HEIGHT = 560;
    static constexpr int DISPLAY_WIDTH = 84, DISPLAY_HEIGHT = 48;
    static constexpr int HANDLE_WIDTH = 60, HANDLE_HEIGHT = 34;
    static constexpr int PANEL_WIDTH = 96, PANEL_HEIGHT = 470;
    static constexpr int BUTTON_WIDTH = 80, BUTTON_HEIGHT = 64;
    static constexpr int SCALE_WIDTH = 410, SCALE_HEIGHT = 18;
    static constexpr int KNOB_SIZE = 34;

    Canvas track() const;
    Canvas display() const;
    Canvas handle() const;
    Canvas buttonPanel() const;
    Canvas button() const;
    Canvas thinScale() const;
    Canvas knob() const;

    void writeAll(AssetWriter& out) const;
};

}  // namespace assetgen
