#pragma once
// What the draw pass hands to a backend: runs of textured, coloured triangles in window
// pixels (origin top-left, y down), each run with one texture, one blend function and an
// optional clip rectangle. Vertex has the layout of SDL_Vertex (position, colour,
// normalised texture coordinates) so a backend may pass the arrays through unchanged.

#include <cstdint>

#include "stage/base/Color.h"

namespace stage {

// A backend's name for one uploaded texture; 0 means none (untextured triangles).
using TextureHandle = std::uint64_t;

struct Vertex {
    float x = 0.0f, y = 0.0f;  // window pixels
    Color4B color;             // straight alpha
    float u = 0.0f, v = 0.0f;  // 0..1, v down the image
};
static_assert(sizeof(Vertex) == 20, "Vertex must stay packed like SDL_Vertex");

// Window pixels, origin top-left.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    constexpr bool operator==(const PixelRect&) const = default;
};

struct DrawBatch {
    TextureHandle texture = 0;
    BlendFunc blend;
    bool clipped = false;
    PixelRect clip;
    const Vertex* vertices = nullptr;
    int vertexCount = 0;
    const int* indices = nullptr;  // into `vertices`, three per triangle
    int indexCount = 0;
};

}  // namespace stage
