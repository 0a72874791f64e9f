#pragma once
// A textured rectangle: the whole texture or a rectangle of it, tinted by the node's
// displayed colour and opacity and drawn with its blend function. The content size is
// the texture rectangle's size; flipping (Node::setFlippedX/Y) mirrors it.
//
// The texture is shared: the sprite holds a reference on it.

#include <string>

#include "stage/base/Color.h"
#include "stage/scene/Node.h"
#include "stage/render/Texture.h"

namespace stage {

class Sprite : public Node {
public:
    // A sprite without a texture: it has a size only if given one, and draws nothing.
    static Sprite* create();
    // From an image asset (through the texture cache); null when it cannot be loaded.
    static Sprite* create(const std::string& path);
    static Sprite* create(const std::string& path, const Rect& rect);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, const Rect& rect);

    bool init() override;
    virtual bool initWithFile(const std::string& path);
    virtual bool initWithFile(const std::string& path, const Rect& rect);
    virtual bool initWithTexture(Texture* texture);
    virtual bool initWithTexture(Texture* texture, const Rect& rect);

    // Keeps the texture rectangle, except that a sprite that had none (or an empty one)
    // takes the whole new texture.
    virtual void setTexture(Texture* texture);
    Texture* getTexture() const { return texture_.get(); }

    // In texture pixels, origin at the top-left; the content size becomes its size.
    virtual void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return rect_; }

    void setBlendFunc(BlendFunc blend) {
        if (blend == blend_) return;
        blend_ = blend;
        markRedraw();
    }
    BlendFunc getBlendFunc() const { return blend_; }

    void draw(DrawList& list) override;

protected:
    Sprite() = default;

private:
    Ref<Texture> texture_;
    Rect rect_;
    BlendFunc blend_ = BlendFunc::alphaBlend();
};

}  // namespace stage
