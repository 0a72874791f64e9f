#pragma once

#include "Canvas.h"

namespace assetgen {

class AssetWriter;

// Draws the table scene's own pictures: the felt table in its room,
// the corner buttons (back, options, the kept hands), the four action buttons (normal, pressed, and the taller two-line caption form) and the
// pot plate.
class TablePainter {
public:
    static constexpr int SCREEN_WIDTH = 1024, SCREEN_HEIGHT = 600;
    // Call and raise stand in the corners and check/fold 128 units in: at most 126 wide.
    static constexpr int ACTION_WIDTH = 124, ACTION_HEIGHT = 64, ACTION_TALL_HEIGHT = 84;
    static constexpr int CORNER_WIDTH = 80, CORNER_HEIGHT = 56;
    // The pot plate's cap insets (30, 30, 135, 15) need more than 165 x 45 pixels.
    static constexpr int POT_WIDTH = 200, POT_HEIGHT = 70;

    Canvas background() const;
    Canvas actionButton(Rgba color, int height, bool pressed) const;
    enum class Corner { Back, Options, Hands };
    Canvas cornerButton(Corner corner, bool pressed) const;
    Canvas potPlate() const;

    void writeAll(AssetWriter& out) const;
};

}  // namespace assetgen
