/*
 * Turns each fade request into a linear ramp spread over frames. A request only sets the
 * direction, clears the elapsed time and makes sure the tick is registered; update then converts
 * elapsed time into a volume.
 */
#include "sound/CrossfadeBg.h"

#include "stage/services/Audio.h"
#include "stage/base/Scheduler.h"

CrossfadeBg::CrossfadeBg() = default;

CrossfadeBg::~CrossfadeBg() = default;

void CrossfadeBg::scheduleIfNeeded() {
    stage::Scheduler& scheduler = stage::Scheduler::shared();
    if (!scheduler.isUpdateScheduled(this)) scheduler.scheduleUpdate(this, /*priority=*/0, /*paused=*/false);
}

void CrossfadeBg::fadeIn() {
    fadingIn = true;
    elapsed = 0.0f;
    active = true;
    scheduleIfNeeded();
}

void CrossfadeBg::fadeOut() {
    fadingIn = false;
    elapsed = 0.0f;
    active = true;
    scheduleIfNeeded();
}

void CrossfadeBg::update(float dt) {
    if (!active) return;
    elapsed += dt;
    const float t = elapsed / RAMP_SECONDS;
    float volume = fadingIn ? t : 1.0f - t;
    // Frames overshoot the end: 2.1 s into a fade-out, 1 - 1.05 is clamped to exactly 0, which the
    // pause test needs.
    if (volume > 1.0f) {
        volume = 1.0f;
    } else if (volume < 0.0f) {
        volume = 0.0f;
    }
    stage::Audio& audio = stage::Audio::shared();
    audio.setMusicVolume(volume);
    if (volume == 0.0f) audio.pauseMusic();
    if (t >= 1.0f) active = false;
}
