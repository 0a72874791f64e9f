#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "TextStyle.h"

namespace assetgen {

class AssetWriter;
class TextRenderer;

// One bitmap font to produce: its path without extension under the asset root
// ("fonts/arial16yellow"), its look, and how tight its lines are.
struct FontSpec {
    std::string path;
    TextStyle style;
    float lineScale = 1.0f;  // below 1 for fonts meant for stacked two-line captions
    // With the accented Latin letters (Latin-1 and Latin Extended-A), for the fonts that
    // show what players type: their names. The others keep to ASCII, so their pages stay
    // small and the start-up fast.
    bool accented = false;
};

// Builds an AngelCode BMFont: renders every glyph with its effects, packs them into one
// page image and writes "<path>.fnt" (text format, with kerning pairs) and "<path>.png".
class BitmapFontBuilder {
public:
    BitmapFontBuilder(TextRenderer& text, AssetWriter& out) : text_(text), out_(out) {}

    // Printable ASCII, the few extra symbols the game's texts may use and, when `accented`,
    // the printable characters of Latin-1 and Latin Extended-A.
    static std::vector<std::uint32_t> charset(bool accented);

    bool build(const FontSpec& font);

private:
    TextRenderer& text_;
    AssetWriter& out_;
};

}  // namespace assetgen
