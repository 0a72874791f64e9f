#pragma once
// An image uploaded to the backend: its pixel size and the backend's handle. Textures are
// shared (sprites hold references) and usually come from the TextureCache. Destroying
// the last reference frees the backend's copy, if the backend that made it is still
// attached.

#include <cstdint>
#include <string>

#include "stage/render/DrawBatch.h"
#include "stage/base/Geometry.h"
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

    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    // The pixel size, which is also the natural size in design units.
    Size getContentSize() const { return Size(static_cast<float>(width_), static_cast<float>(height_)); }
    TextureHandle getHandle() const { return handle_; }
    // False while a pending texture waits for its pixels.
    bool isLoaded() const { return handle_ != 0; }

    // Uploads new pixels under this texture (a backend that lost its copies, new image
    // content); users keep the same Texture. False, with the old content kept, when the
    // upload fails.
    bool reload(int width, int height, const std::uint8_t* rgba);
    const std::string& getName() const { return name_; }

protected:
    Texture(TextureHandle handle, std::uint64_t backendGeneration, int width, int height, std::string name);
    ~Texture() override;

private:
    TextureHandle handle_;
    std::uint64_t backendGeneration_;
    int width_;
    int height_;
    std::string name_;
};

}  // namespace stage
