#pragma once
// Fades the target from its opacity when the action starts to fully transparent (0).

#include "stage/actions/FadeTo.h"

namespace stage {

class FadeOut : public FadeTo {
public:
    // Null for a negative or non-finite duration.
    static FadeOut* create(float duration);

private:
    explicit FadeOut(float duration) : FadeTo(duration, 0) {}
};

}  // namespace stage
