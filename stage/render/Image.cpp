// The one place in the engine core that uses SDL: SDL2_image decodes and encodes files.
#include "stage/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <climits>
#include <cstring>
#include <mutex>
#include <utility>

#include "stage/base/Log.h"
#include "stage/render/ImageHeader.h"

namespace stage {
namespace {

constexpr int kBytesPerPixel = 4;
// Enough of a file for any header ImageHeader reads, JPEG metadata before the frame included.
constexpr std::size_t kHeaderBytes = 64 * 1024;

bool tooLarge(std::int64_t width, std::int64_t height) { return width > Image::kMaxSide || height > Image::kMaxSide; }

void logTooLarge(const std::string& name, std::int64_t width, std::int64_t height) {
    log("image: cannot decode %s (%lld x %lld pixels, more than %d x %d)", name.c_str(),
        static_cast<long long>(width), static_cast<long long>(height), Image::kMaxSide, Image::kMaxSide);
}

// Reads the start of the stream and puts it back where it was; false when the declared
// size is too large (logged).
bool declaredSizeFits(SDL_RWops* stream, const std::string& name) {
    const Sint64 start = SDL_RWtell(stream);
    std::vector<std::uint8_t> head(kHeaderBytes);
    const std::size_t got = SDL_RWread(stream, head.data(), 1, head.size());
    SDL_RWseek(stream, start, RW_SEEK_SET);
    const std::optional<ImageHeader> header = readImageHeader(head.data(), got);
    if (header && tooLarge(header->width, header->height)) {
        logTooLarge(name, header->width, header->height);
        return false;
    }
    return true;
}

// IMG_Init is not thread-safe; texture loading may run on a worker thread.
void initDecoders() {
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

// Copies a surface into RGBA8 rows; frees nothing.
std::optional<Image> fromSurface(SDL_Surface* decoded, const std::string& name) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) {
        log("image: cannot convert %s to RGBA (%s)", name.c_str(), SDL_GetError());
        return std::nullopt;
    }
    Image image(rgba->w, rgba->h);
    if (SDL_MUSTLOCK(rgba)) SDL_LockSurface(rgba);
    const std::size_t rowBytes = static_cast<std::size_t>(rgba->w) * kBytesPerPixel;
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(image.pixels().data() + y * rowBytes, src + static_cast<std::size_t>(y) * rgba->pitch, rowBytes);
    if (SDL_MUSTLOCK(rgba)) SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

// SDL shares its pixel-format records between threads under a spin lock of its own that
// the thread checker cannot see (a format made for one picture may be freed with another
// one's surface on another thread). One SDL surface job at a time (decode or save) makes
// that hand-over visible to it; the texture loader's worker and the main thread seldom
// decode at the same moment.
std::mutex& decodeMutex() {
    static std::mutex mutex;
    return mutex;
}

std::optional<Image> decodeStream(SDL_RWops* stream, const std::string& name) {
    initDecoders();
    const std::lock_guard<std::mutex> lock(decodeMutex());
    if (!stream) {
        log("image: cannot open %s (%s)", name.c_str(), SDL_GetError());
        return std::nullopt;
    }
    if (!declaredSizeFits(stream, name)) {
        SDL_RWclose(stream);
        return std::nullopt;
    }
    SDL_Surface* decoded = IMG_Load_RW(stream, /*freesrc=*/1);
    if (!decoded) {
        log("image: cannot decode %s (%s)", name.c_str(), IMG_GetError());
        return std::nullopt;
    }
    // For the formats whose header is not read, and a header that lied.
    if (tooLarge(decoded->w, decoded->h)) {
        logTooLarge(name, decoded->w, decoded->h);
        SDL_FreeSurface(decoded);
        return std::nullopt;
    }
    std::optional<Image> image = fromSurface(decoded, name);
    SDL_FreeSurface(decoded);
    return image;
}

}  // namespace

Image::Image(int width, int height) {
    if (width < 1 || height < 1) return;
    width_ = width;
    height_ = height;
    pixels_.assign(static_cast<std::size_t>(width) * height * kBytesPerPixel, 0);
}

std::optional<Image> Image::fromPixels(int width, int height, std::vector<std::uint8_t> pixels) {
    if (width < 0 || height < 0 ||
        pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * kBytesPerPixel)
        return std::nullopt;
    Image image;
    if (width > 0 && height > 0) {
        image.width_ = width;
        image.height_ = height;
        image.pixels_ = std::move(pixels);
    }
    return image;
}

std::optional<Image> Image::load(const std::string& path) {
    return decodeStream(SDL_RWFromFile(path.c_str(), "rb"), path);
}

std::optional<Image> Image::decode(const void* bytes, std::size_t size, const std::string& name) {
    if (!bytes || size == 0 || size > static_cast<std::size_t>(INT_MAX)) {
        log("image: cannot decode %s (no data)", name.c_str());
        return std::nullopt;
    }
    return decodeStream(SDL_RWFromConstMem(bytes, static_cast<int>(size)), name);
}

bool Image::savePng(const std::string& path) const {
    if (empty()) {
        log("image: cannot save an empty picture to %s", path.c_str());
        return false;
    }
    // The surface only borrows our pixels; IMG_SavePNG reads them.
    const std::lock_guard<std::mutex> lock(decodeMutex());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels_.data()), width_,
                                                              height_, 32, width_ * kBytesPerPixel,
                                                              SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        log("image: cannot save %s (%s)", path.c_str(), SDL_GetError());
        return false;
    }
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) log("image: cannot save %s (%s)", path.c_str(), IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

Color4B Image::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    const std::uint8_t* p = pixels_.data() + (static_cast<std::size_t>(y) * width_ + x) * kBytesPerPixel;
    return {p[0], p[1], p[2], p[3]};
}

void Image::set(int x, int y, Color4B colour) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::uint8_t* p = pixels_.data() + (static_cast<std::size_t>(y) * width_ + x) * kBytesPerPixel;
    p[0] = colour.r;
    p[1] = colour.g;
    p[2] = colour.b;
    p[3] = colour.a;
}

}  // namespace stage
