#pragma once

#include "Canvas.h"

namespace assetgen {

class AssetWriter;
class TextRenderer;

// Draws the seat widget's pictures: the three forms (normal, folded, lit), their chip
// plates, the turn ring, the winner glow, the timer, dealer and blind icons, the bet label
// plate and the hint arrow. The widget places the avatar at (75, 88) of the form, the ring
// at (form width / 2, 87), the name box at (57..127, 25..45) and the plates with their
// right edge at x 57, so the form is 150 x 140 with the avatar circle centred at x 75.
class SeatPainter {
public:
    static constexpr int FORM_WIDTH = 150, FORM_HEIGHT = 140;
    static constexpr int PLATE_WIDTH = 48, PLATE_HEIGHT = 22, LIGHT_PLATE_HEIGHT = 23;
    static constexpr int RING_SIZE = 100;
    static constexpr int GLOW_WIDTH = 190, GLOW_HEIGHT = 170;
    static constexpr int TIMER_SIZE = 44;  // its label sits at (22, 22)
    static constexpr int ROLE_SIZE = 30;
    static constexpr int BID_WIDTH = 44, BID_HEIGHT = 22;  // cap insets (23, 2, 2, 2), label at (23, 11)
    static constexpr int ARROW_WIDTH = 40, ARROW_HEIGHT = 30;

    enum class Look { Normal, Dark, Light };

    explicit SeatPainter(TextRenderer& text) : text_(text) {}

    Canvas form(Look look) const;
    Canvas plate(Look look) const;
    Canvas ring() const;
    Canvas glow() const;
    Canvas timer() const;
    Canvas roleIcon(const char* caption, Rgba color, Rgba ink) const;
    Canvas bidPlate() const;
    Canvas arrow() const;

    void writeAll(AssetWriter& out) const;

private:
    TextRenderer& text_;
};

}  // namespace assetgen
