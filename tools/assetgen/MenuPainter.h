#pragma once

#include "Canvas.h"

namespace assetgen {

class AssetWriter;
class CardPainter;
class TextRenderer;

// Draws the menu: the title backdrop, the level bar (frame 231 wide: 5 units of margin
// around the 221-unit fill), its fill, the chips plate (its label ends at x 240), the bonus
// button (its label starts at x 100), the Play button, the six round icon buttons with their
// pressed forms, the three chip pictures of the bonus flight and the star of the bursts.
class MenuPainter {
public:
    static constexpr int PROGRESS_WIDTH = 231, PROGRESS_HEIGHT = 30;
    static constexpr int FILL_WIDTH = 18, FILL_HEIGHT = 20;
    static constexpr int SCORE_WIDTH = 250, SCORE_HEIGHT = 30;
    static constexpr int BONUS_WIDTH = 220, BONUS_HEIGHT = 70;
    static constexpr int PLAY_WIDTH = 240, PLAY_HEIGHT = 80;
    static constexpr int ICON_SIZE = 84;
    static constexpr int CHIP_SIZE = 64;
    static constexpr int STAR_SIZE = 32;

    MenuPainter(TextRenderer& text, CardPainter& cards) : text_(text), cards_(cards) {}

    Canvas background() const;
    Canvas progressFrame() const;
    Canvas progressFill() const;
    Canvas chipsPlate() const;
    Canvas bonusButton() const;
    Canvas playButton(bool pressed) const;
    Canvas icon(const char* name, bool pressed) const;
    static Canvas chip(Rgba color, int size);
    Canvas star() const;

    void writeAll(AssetWriter& out) const;

private:
    TextRenderer& text_;
    CardPainter& cards_;
};

}  // namespace assetgen
