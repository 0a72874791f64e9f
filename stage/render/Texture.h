#pragma once
// An image uploaded to the backend: its pixel size and the backend's handle. Textures are
// shared (sprites hold references) and usually come from the TextureCache. Destroying
// the last reference frees the backend's copy, if the backend that made it is still
// attached.
//
// A region (createRegion) is a rectangle of another texture (an atlas) standing for a
// picture of its own: its size is the rectangle's, it draws with the atlas's handle, and
// DrawList maps its texture coordinates (0..1 over the region) into the atlas, so that a
// sprite, a nine-slice or a mesh on a region draws exactly what it would on the picture's
// own texture while sharing one texture with its neighbours.

#include <cstdint>
#include <string>

#include "stage/render/DrawBatch.h"
#include "stage/base/Geometry.h"
#include "stage/base/Ref.h"
#include "stage/base/RefCounted.h"

namespace stage {

class Texture : public RefCounted {
public:
    // Uploads straight-alpha RGBA pixels through the current backend; null (and one log
    // line) without a backend or when the upload fails. `name` is for diagnostics.
    static Texture* create(int width, int height, const std::uint8_t* rgba, const std::string& name);
    // A texture of a known size whose pixels come later (reload); until then it has no
    // handle and draws nothing. Null without a backend or with an empty size.
    static Texture* createPending(int width, int height, const std::string& name);
    // A texture whose pixels are uploaded a band of rows at a time (uploadRows), for a big
    // picture spread over frames; null when the backend cannot upload in bands.
    static Texture* createForRows(int width, int height, const std::string& name);
    // The pixel rectangle `rect` (origin top-left) of `atlas`; null when it does not fit.
    static Texture* createRegion(Texture* atlas, const PixelRect& rect, const std::string& name);

    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    // The pixel size, which is also the natural size in design units.
    Size getContentSize() const { return Size(static_cast<float>(width_), static_cast<float>(height_)); }
    TextureHandle getHandle() const { return atlas_ ? atlas_->getHandle() : handle_; }
    // False while a pending texture (or a region's atlas) waits for its pixels.
    bool isLoaded() const { return getHandle() != 0; }

    // The atlas a region lies in, or null.
    const Texture* getAtlas() const { return atlas_.get(); }
    // Where this texture's coordinates (0..1, v down) lie in the uploaded texture's.
    Vec2 mapUv(Vec2 uv) const {
        if (!atlas_) return uv;
        const float aw = static_cast<float>(atlas_->width_), ah = static_cast<float>(atlas_->height_);
        return Vec2((static_cast<float>(region_.x) + uv.x * static_cast<float>(region_.w)) / aw,
                    (static_cast<float>(region_.y) + uv.y * static_cast<float>(region_.h)) / ah);
    }

    // Uploads new pixels under this texture (a backend that lost its copies, new image
    // content); users keep the same Texture. False, with the old content kept, when the
    // upload fails, and always for a region (its atlas is reloaded instead).
    bool reload(int width, int height, const std::uint8_t* rgba);
    const std::string& getName() const { return name_; }
    // Rows [firstRow, firstRow + rows) of a texture made by createForRows, straight-alpha
    // RGBA, width * 4 bytes a row; false when they cannot be written.
    bool uploadRows(int firstRow, int rows, const std::uint8_t* rgba);

protected:
    Texture(TextureHandle handle, std::uint64_t backendGeneration, int width, int height, std::string name);
    ~Texture() override;

private:
    TextureHandle handle_;
    std::uint64_t backendGeneration_;
    int width_;
    int height_;
    std::string name_;
    Ref<Texture> atlas_;  // regions only
    PixelRect region_;
};

}  // namespace stage
