#pragma once

#include "Canvas.h"

namespace assetgen {

class AssetWriter;
class TextRenderer;

// Draws the maker's logo for the white logo scene: the wordmark ("label", with room at its
// bottom left, from x 87, for the "studios" line that slides in under it) and the
// coloured band along the bottom edge.
class LogoPainter {
public:
    static constexpr int LABEL_WIDTH = 400, LABEL_HEIGHT = 170;
    static constexpr int STUDIOS_WIDTH = 250, STUDIOS_HEIGHT = 50;
    static constexpr int BOTTOM_WIDTH = 1024, BOTTOM_HEIGHT = 90;

    explicit LogoPainter(TextRenderer& text) : text_(text) {}

    Canvas label() const;
    Canvas studios() const;
    Canvas bottom() const;

    void writeAll(AssetWriter& out) const;

private:
    TextRenderer& text_;
};

}  // namespace assetgen
