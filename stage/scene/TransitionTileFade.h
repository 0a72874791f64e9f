#pragma once
// The outgoing scene breaks into tiles that fade away in a wave running from one corner
// to the opposite one, uncovering the incoming scene underneath.

#include "stage/scene/TransitionScene.h"

namespace stage {

class TransitionTileFade : public TransitionScene {
public:
    enum class Direction {
        TowardsTopRight,    // the bottom-left tiles go first
        TowardsBottomLeft,  // the top-right tiles go first
    };

    static TransitionTileFade* create(float seconds, Scene* in, Direction direction);

protected:
    TransitionTileFade() = default;
    ~TransitionTileFade() override;

    void onStart() override;
    void onProgress(float t) override;
    void onFinish() override;

private:
    class TileFade;

    Direction direction_ = Direction::TowardsTopRight;
    Ref<TileFade> effect_;
};

}  // namespace stage
