/*
 * Turns pixels into backend textures and ties each handle to the backend generation that issued
 * it. A texture gets its handle at creation, or later through reload when it starts pending; a
 * region never has one and draws through its atlas. Row uploads and destruction go ahead only
 * while the current backend's generation matches the stored one, since a handle means nothing to
 * another generation.
 */
#include "stage/render/Texture.h"

#include "stage/render/Backend.h"
#include "stage/base/Log.h"
#include "stage/base/Ref.h"

namespace stage {

Texture* Texture::create(int width, int height, const std::uint8_t* rgba, const std::string& name) {
    Backend* backend = Backend::current();
    if (!backend) {
        log("texture %s: no backend attached", name.c_str());
        return nullptr;
    }
    if (width <= 0 || height <= 0 || !rgba) {
        log("texture %s: empty image", name.c_str());
        return nullptr;
    }
    const TextureHandle handle = backend->createTexture(width, height, rgba);
    if (handle == 0) {
        log("texture %s: the backend refused it", name.c_str());
        return nullptr;
    }
    // The caller gets an autoreleased pointer, so it must take a reference to keep the texture.
    return adopt(new Texture(handle, backend->generation(), width, height, name)).autorelease();
}

Texture* Texture::createPending(int width, int height, const std::string& name) {
    Backend* backend = Backend::current();
    if (!backend || width <= 0 || height <= 0) return nullptr;
    return adopt(new Texture(0, backend->generation(), width, height, name)).autorelease();
}

Texture* Texture::createForRows(int width, int height, const std::string& name) {
    Backend* backend = Backend::current();
    if (!backend || width <= 0 || height <= 0) return nullptr;
    const TextureHandle handle = backend->createTextureForRows(width, height);
    if (handle == 0) return nullptr;
    return adopt(new Texture(handle, backend->generation(), width, height, name)).autorelease();
}

bool Texture::uploadRows(int firstRow, int rows, const std::uint8_t* rgba) {
    Backend* backend = Backend::current();
    if (!backend || atlas_ || handle_ == 0 || backend->generation() != backendGeneration_) return false;
    return backend->updateTextureRows(handle_, firstRow, rows, rgba);
}

Texture* Texture::createRegion(Texture* atlas, const PixelRect& rect, const std::string& name) {
    // A region of a region is refused because mapUv converts through one atlas only. Edges may
    // touch: in an atlas 128 wide, x = 96 with w = 32 fits, while x = 97 reaches 129 and gives
    // null.
    if (!atlas || atlas->atlas_ || rect.x < 0 || rect.y < 0 || rect.w <= 0 || rect.h <= 0 ||
        rect.x + rect.w > atlas->width_ || rect.y + rect.h > atlas->height_) {
        return nullptr;
    }
    Texture* region = adopt(new Texture(0, atlas->backendGeneration_, rect.w, rect.h, name)).autorelease();
    // This reference keeps the atlas, and so the handle the region draws with, alive as long as
    // the region.
    region->atlas_ = atlas;
    region->region_ = rect;
    return region;
}

Texture::Texture(TextureHandle handle, std::uint64_t backendGeneration, int width, int height, std::string name)
    : handle_(handle), backendGeneration_(backendGeneration), width_(width), height_(height), name_(std::move(name)) {}

bool Texture::reload(int width, int height, const std::uint8_t* rgba) {
    if (atlas_) return false;
    Backend* backend = Backend::current();
    if (!backend || width <= 0 || height <= 0 || !rgba) return false;
    // The new texture is made before the old one is let go, so a failure leaves handle, size and
    // content untouched.
    const TextureHandle handle = backend->createTexture(width, height, rgba);
    if (handle == 0) return false;
    if (backend->generation() == backendGeneration_) backend->destroyTexture(handle_);
    handle_ = handle;
    backendGeneration_ = backend->generation();
    width_ = width;
    height_ = height;
    return true;
}

Texture::~Texture() {
    Backend* backend = Backend::current();
    // Regions and textures still pending have handle 0 and free nothing here.
    if (backend && handle_ != 0 && backend->generation() == backendGeneration_) backend->destroyTexture(handle_);
}

}  // namespace stage
