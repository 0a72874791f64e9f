#pragma once

#include "Canvas.h"

namespace assetgen {

class AssetWriter;
class TextRenderer;

// Draws the dialogs' pictures. The three backgrounds are sized so that their close crosses,
// placed by the dialogs at (535, 305), (685, 383) and (940, 540), sit in the top-right
// corner, and so that each dialog's controls are centred (small 570 x 340 around x 285,
// big 720 x 420 around x 360, big2 980 x 580 with its 880-wide pages). The level-up
// picture (540 x 360) carries its cross at (505, 325), the level at (280, 175) and the
// bonus from (280, 75).
class DialogPainter {
public:
    struct Size {
        int width, height;
    };
    static constexpr Size SMALL{570, 340}, BIG{720, 420}, BIG2{980, 580}, LEVEL_UP{540, 360};
    static constexpr int CROSS_SIZE = 56;
    static constexpr int BUTTON_WIDTH = 196, BUTTON_HEIGHT = 60;
    static constexpr int CHECK_SIZE = 44;
    static constexpr int FORM_WIDTH = 420, FORM_HEIGHT = 70, FIELD_WIDTH = 400, FIELD_HEIGHT = 50;

    explicit DialogPainter(TextRenderer& text) : text_(text) {}

    Canvas background(Size size) const;
    Canvas cross() const;
    Canvas button(bool pressed) const;
    Canvas checkBox(bool on) const;
    Canvas form() const;
    Canvas field() const;
    Canvas levelUp() const;

    void writeAll(AssetWriter& out) const;

private:
    TextRenderer& text_;
};

}  // namespace assetgen
