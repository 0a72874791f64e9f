#pragma once
// An image cut into nine parts so it can stretch to any size: the corners keep their
// pixels, the edges stretch along one axis and the centre along both. The cap rectangle
// is the stretchable centre, in image pixels with the origin at the image's top-left
// (so (23, 2, 2, 2) keeps 23 pixels on the left and 2 at the top). The content size is
// the preferred size; it starts as the image's own size. When the preferred size is
// smaller than the fixed borders, the borders shrink in proportion.

#include <string>

#include "stage/base/Color.h"
#include "stage/scene/Node.h"
#include "stage/render/Texture.h"

namespace stage {

class NineSlice : public Node {
public:
    // Without an image: an empty background that draws nothing.
    static NineSlice* create();
    // The middle third of the image stretches. Null when the image cannot be loaded.
    static NineSlice* create(const std::string& path);
    static NineSlice* create(const std::string& path, const Rect& capInsets);
    static NineSlice* createWithTexture(Texture* texture, const Rect& capInsets);

    bool init() override;
    virtual bool initWithFile(const std::string& path);
    virtual bool initWithFile(const std::string& path, const Rect& capInsets);
    virtual bool initWithTexture(Texture* texture, const Rect& capInsets);

    void setPreferredSize(Size size) { setContentSize(size); }
    Size getPreferredSize() const { return getContentSize(); }
    // The image's own size (zero without an image).
    Size getOriginalSize() const;

    void setCapInsets(const Rect& capInsets);
    const Rect& getCapInsets() const { return caps_; }
    Texture* getTexture() const { return texture_.get(); }

    void setBlendFunc(BlendFunc blend) {
        if (blend == blend_) return;
        blend_ = blend;
        markRedraw();
    }
    BlendFunc getBlendFunc() const { return blend_; }

    void draw(DrawList& list) override;

protected:
    NineSlice() = default;

private:
    Ref<Texture> texture_;
    Rect caps_;
    BlendFunc blend_ = BlendFunc::alphaBlend();
};

}  // namespace stage
