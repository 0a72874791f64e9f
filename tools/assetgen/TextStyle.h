#pragma once

#include "Rgba.h"

namespace assetgen {

// The DejaVu faces the generator draws text with.
enum class Face { Sans, SansBold, SansCondensed, SansCondensedBold, SerifBold, SerifCondensedBold };

// How a piece of text is drawn: face and pixel size, a vertical fill gradient from the top
// of the line to its bottom, an optional outline and an optional soft drop shadow.
struct TextStyle {
    Face face = Face::Sans;
    int size = 16;
    Rgba top = Rgba(1, 1, 1);
    Rgba bottom = Rgba(1, 1, 1);
    int outline = 0;
    Rgba outlineColor = Rgba(0, 0, 0);
    int shadowX = 0, shadowY = 0, shadowBlur = 0;
    Rgba shadowColor = Rgba(0, 0, 0, 0);

    static TextStyle plain(Face face, int size, Rgba color) {
        TextStyle s;
        s.face = face;
        s.size = size;
        s.top = s.bottom = color;
        return s;
    }
    TextStyle gradient(Rgba t, Rgba b) const {
        TextStyle s = *this;
        s.top = t;
        s.bottom = b;
        return s;
    }
    TextStyle outlined(int width, Rgba color) const {
        TextStyle s = *this;
        s.outline = width;
        s.outlineColor = color;
        return s;
    }
    TextStyle shadowed(int dx, int dy, int blur, Rgba color) const {
        TextStyle s = *this;
        s.shadowX = dx;
        s.shadowY = dy;
        s.shadowBlur = blur;
        s.shadowColor = color;
        return s;
    }
};

}  // namespace assetgen
