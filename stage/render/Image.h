#pragma once
// A decoded picture: width, height and RGBA8 pixels (four bytes per pixel, red first,
// rows from the top of the picture down, no padding). Decoding goes through SDL2_image
// and needs no window or display; PNG and JPEG are the formats the game uses.
//
// A missing or undecodable file gives no image and one log line, and so does a picture
// wider or taller than kMaxSide: the size its header declares is checked before decoding
// (see ImageHeader.h for the formats whose header is read), and the decoded size after.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "stage/base/Color.h"

namespace stage {

class Image {
public:
    // The largest width and height a decoded picture may have.
    static constexpr int kMaxSide = 8192;

    // A transparent black picture of the given size (an empty one for sizes below 1).
    Image(int width, int height);
    // Takes the pixels as they are; none when `pixels` is not width x height x 4 bytes.
    static std::optional<Image> fromPixels(int width, int height, std::vector<std::uint8_t> pixels);

    // Decodes the file at `path`.
    static std::optional<Image> load(const std::string& path);
    // Decodes an image file held in memory; `name` only labels the log line.
    static std::optional<Image> decode(const void* bytes, std::size_t size, const std::string& name);

    // Writes the picture as a PNG file; false (and a log line) on failure.
    bool savePng(const std::string& path) const;

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    std::vector<std::uint8_t>& pixels() { return pixels_; }

    // The pixel at column x, row y (row 0 at the top); transparent black outside.
    Color4B at(int x, int y) const;
    void set(int x, int y, Color4B colour);

private:
    Image() = default;

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace stage
