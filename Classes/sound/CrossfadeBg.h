#pragma once
// Ramps the background-music volume up or down over two seconds, frame by frame. There
// is one, SFX::crossfade, made when the library loads; it does nothing while idle.
//
// Its per-frame update is registered with the engine scheduler by each ramp request that
// finds it missing, not by the constructor: the object is made during static
// initialisation, and Stage::reset() (tests, restarts) removes every registration, after
// which a registration made only once would be gone and a fade-out would never pause the
// music. Once registered it stays until the next reset.
//
// A ramp request restarts from the start of its own direction, also in the middle of the
// other ramp: a fade-in always rises from 0, a fade-out always falls from 1. A fade-out
// that reaches 0 pauses the music; the volume then stays at 0 until the next fade-in.

#include "stage/base/RefCounted.h"

class CrossfadeBg : public stage::RefCounted {
public:
    // Seconds a full ramp takes.
    static constexpr float RAMP_SECONDS = 2.0f;

    CrossfadeBg();

    // Both register the update with stage::Scheduler::shared() (priority 0, not paused)
    // if it is not registered.
    void fadeIn();
    void fadeOut();

    // Advances a running ramp by `dt` seconds and applies the volume.
    void update(float dt) override;

    bool isActive() const { return active; }
    bool isFadingIn() const { return fadingIn; }
    float elapsedSeconds() const { return elapsed; }

private:
    ~CrossfadeBg() override;
    void scheduleIfNeeded();

    bool active = false;
    bool fadingIn = false;
    float elapsed = 0.0f;
};
