#pragma once
// Fades the target from its opacity when the action starts to fully opaque (255).

#include "stage/actions/FadeTo.h"

namespace stage {

class FadeIn : public FadeTo {
public:
    // Null for a negative or non-finite duration.
    static FadeIn* create(float duration);

private:
    explicit FadeIn(float duration) : FadeTo(duration, 255) {}
};

}  // namespace stage
