#pragma once
// The texels that the one textured quad of a headless backend's last frame shows, sampled at
// the centres of a w x h grid over the quad through the uploaded texture's pixels (what a
// nearest-texel renderer would put on screen). Empty, with a failed expectation, when the
// frame drew anything else.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "stage/headless/HeadlessBackend.h"
#include "stage/render/Image.h"

namespace test_support {

inline std::vector<stage::Color4B> texelsDrawn(const stage::HeadlessBackend& backend, int w, int h) {
    std::vector<stage::Color4B> out;
    const auto& calls = backend.lastFrame().calls;
    EXPECT_EQ(calls.size(), 1u);
    if (calls.size() != 1 || calls[0].vertices.size() != 4) return out;
    const stage::Image* image = backend.textureImage(calls[0].texture);
    EXPECT_NE(image, nullptr);
    if (!image) return out;
    float u0 = 1, v0 = 1, u1 = 0, v1 = 0;
    for (const stage::Vertex& v : calls[0].vertices) {
        u0 = std::min(u0, v.u), u1 = std::max(u1, v.u), v0 = std::min(v0, v.v), v1 = std::max(v1, v.v);
    }
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const float u = u0 + (u1 - u0) * (static_cast<float>(x) + 0.5f) / static_cast<float>(w);
            const float v = v0 + (v1 - v0) * (static_cast<float>(y) + 0.5f) / static_cast<float>(h);
            out.push_back(image->at(static_cast<int>(std::floor(u * static_cast<float>(image->width()))),
                                    static_cast<int>(std::floor(v * static_cast<float>(image->height())))));
        }
    }
    return out;
}

}  // namespace test_support
