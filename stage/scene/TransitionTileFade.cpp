#include "stage/scene/TransitionTileFade.h"

#include <algorithm>
#include <cmath>

#include "stage/scene/NodeEffect.h"

namespace stage {

// Fades vertices of the outgoing scene by their place along the diagonal: each tile
// turns transparent over a short band of the transition's time, the first corner first.
class TransitionTileFade::TileFade : public NodeEffect {
public:
    static constexpr int kColumns = 16;
    static constexpr int kRows = 10;
    static constexpr float kBand = 0.3f;  // share of the diagonal that is fading at once

    TileFade(Size area, Direction direction) : area_(area), direction_(direction) {}

    int columns() const override { return kColumns; }
    int rows() const override { return kRows; }

    void apply(Vec2& position, Color4B& color) const override {
        const float w = area_.width > 0 ? area_.width : 1.0f, h = area_.height > 0 ? area_.height : 1.0f;
        // Which tile the vertex lies in, then that tile's place on the diagonal (0..1).
        const float col = std::clamp(std::floor(position.x / w * kColumns), 0.0f, kColumns - 1.0f);
        const float row = std::clamp(std::floor(position.y / h * kRows), 0.0f, kRows - 1.0f);
        float s = (col / (kColumns - 1) + row / (kRows - 1)) * 0.5f;
        if (direction_ == Direction::TowardsBottomLeft) s = 1.0f - s;
        const float front = progress_ * (1.0f + kBand);
        const float keep = std::clamp((s + kBand - front) / kBand, 0.0f, 1.0f);
        color.a = static_cast<std::uint8_t>(std::lround(color.a * keep));
    }

    void setProgress(float t) { progress_ = t; }

private:
    Size area_;
    Direction direction_;
    float progress_ = 0.0f;
};

TransitionTileFade* TransitionTileFade::create(float seconds, Scene* in, Direction direction) {
    Ref<TransitionTileFade> t = adopt(new TransitionTileFade());
    t->direction_ = direction;
    if (!t->initWithDuration(seconds, in)) return nullptr;
    return t.autorelease();
}

TransitionTileFade::~TransitionTileFade() = default;

void TransitionTileFade::onStart() {
    if (!getOutScene()) return;
    effect_ = adopt(new TileFade(getOutScene()->getContentSize(), direction_));
    getOutScene()->setEffect(effect_.get());
}

void TransitionTileFade::onProgress(float t) {
    if (effect_) effect_->setProgress(t);
}

void TransitionTileFade::onFinish() {
    if (getOutScene() && getOutScene()->getEffect() == effect_.get()) getOutScene()->setEffect(nullptr);
    effect_ = nullptr;
}

}  // namespace stage
