#pragma once

#include <vector>

#include "BitmapFontBuilder.h"

namespace assetgen {

// The game's bitmap fonts. Names tell size, weight and colour ("arial40by": 40 px, bold,
// yellow; "bd" a dimmed caption; "bb" bold brown on the cream dialogs; "bg" bold green;
// "_sh" with a shadow; "_2" the tighter lines of two-line captions). "arial" fonts are drawn
// with DejaVu Sans Condensed (close to Arial's widths), "at" with DejaVu Sans, "clarendon"
// with DejaVu Serif Condensed.
class FontCatalogue {
public:
    static std::vector<FontSpec> specs();
};

}  // namespace assetgen
