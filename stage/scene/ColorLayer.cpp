/*
 * Paints a solid rectangle without keeping the colour itself: initialisation splits it into the
 * node's colour and opacity, and the draw list multiplies those into a white, untextured quad, so
 * later changes to either recolour the fill.
 */
#include "stage/scene/ColorLayer.h"

#include "stage/scene/DrawList.h"
#include "stage/scene/Stage.h"

namespace stage {

ColorLayer* ColorLayer::create(Color4B color) {
    Ref<ColorLayer> layer = adopt(new ColorLayer());
    if (!layer->initWithColor(color)) return nullptr;
    return layer.autorelease();
}

ColorLayer* ColorLayer::create(Color4B color, float width, float height) {
    Ref<ColorLayer> layer = adopt(new ColorLayer());
    if (!layer->initWithColor(color, width, height)) return nullptr;
    return layer.autorelease();
}

bool ColorLayer::init() { return initWithColor(Color4B(0, 0, 0, 0)); }

bool ColorLayer::initWithColor(Color4B color) {
    const Size design = Stage::instance().getDesignSize();
    return initWithColor(color, design.width, design.height);
}

bool ColorLayer::initWithColor(Color4B color, float width, float height) {
    // Layer::init() sets the full design size, so the requested size has to be set after it or it
    // would be overwritten.
    if (!Layer::init()) return false;
    setColor(color.rgb());
    setOpacity(color.a);
    setContentSize(Size(width, height));
    return true;
}

void ColorLayer::draw(DrawList& list) {
    // White tinted by the displayed colour and opacity gives the fill.
    list.drawQuad(nullptr, Rect(Vec2(), getContentSize()), Rect(0, 0, 1, 1), Color4B(255, 255, 255, 255), blend_);
}

}  // namespace stage
