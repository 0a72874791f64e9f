#pragma once
// A layer filled with one colour; its opacity is the colour's alpha. Children do not
// inherit that opacity unless cascading is switched on, so a dimming layer keeps what it
// holds opaque.

#include "stage/base/Color.h"
#include "stage/scene/Layer.h"

namespace stage {

class ColorLayer : public Layer {
public:
    // Full design size.
    static ColorLayer* create(Color4B color);
    static ColorLayer* create(Color4B color, float width, float height);
    bool init() override;
    virtual bool initWithColor(Color4B color);
    virtual bool initWithColor(Color4B color, float width, float height);

    void setBlendFunc(BlendFunc blend) {
        if (blend == blend_) return;
        blend_ = blend;
        markRedraw();
    }
    BlendFunc getBlendFunc() const { return blend_; }

    void draw(DrawList& list) override;

protected:
    ColorLayer() = default;

private:
    BlendFunc blend_ = BlendFunc::alphaBlend();
};

}  // namespace stage
