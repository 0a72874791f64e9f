#pragma once
// The gallery's pictures: the game's generated asset when it is there, else a simple
// picture drawn here (a framed block of colour), so the gallery runs without assets.

#include <string>

#include "stage/text/BitmapLabel.h"
#include "stage/base/Color.h"
#include "stage/scene/NineSlice.h"
#include "stage/scene/Sprite.h"
#include "stage/render/Texture.h"

namespace gallery {

struct Picture {
    const char* path;      // the asset
    int width, height;     // of the stand-in
    stage::Color4B fill;   // of the stand-in
};

// The asset's texture, or the stand-in's (cached under the same path).
stage::Texture* texture(const Picture& picture);
stage::Sprite* sprite(const Picture& picture);
// Stretches about its middle third.
stage::NineSlice* nineSlice(const Picture& picture);
// Null when the font is missing (the gallery then shows no text there).
stage::BitmapLabel* label(const std::string& text, const char* font, float width = 0.0f,
                          stage::TextAlign align = stage::TextAlign::Center);

}  // namespace gallery
