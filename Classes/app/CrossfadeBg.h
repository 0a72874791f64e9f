#pragma once
// Ramps the background-music volume up or down over two seconds, frame by frame. There
// is one, SFX::crossfade, made when the library loads; it registers its per-frame update
// with the engine scheduler for the life of the process and does nothing while idle.
//
// A ramp request restarts from the start of its own direction, also in the middle of the
// other ramp: a fade-in always rises from 0, a fade-out always falls from 1. A fade-out
// that reaches 0 pauses the music; the volume then stays at 0 until the next fade-in.

#include "stage/base/RefCounted.h"

class CrossfadeBg : public stage::RefCounted {
public:
    // Seconds a full ramp takes.
    static constexpr float RAMP_SECONDS = 2.0f;

    // Registers the update with stage::Scheduler::shared() at priority 0, not paused.
    CrossfadeBg();

    void fadeIn();
    void fadeOut();

    // Advances a running ramp by `dt` seconds and applies the volume.
    void update(float dt) override;

    bool isActive() const { return active; }
    bool isFadingIn() const { return fadingIn; }
    float elapsedSeconds() const { return elapsed; }

private:
    ~CrossfadeBg() override;

    bool active = false;
    bool fadingIn = false;
    float elapsed = 0.0f;
};
