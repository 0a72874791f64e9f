#pragma once
// What `stage::Audio` asks of a platform's sound system. The SDL backend plays through
// SDL2_mixer; the headless one records the calls. Calls come from the main thread only.
//
// Audio has already decided what should happen (it keeps the music state and clamps the
// volumes to 0..1), so a backend just does it: a missing file or a device failure is the
// backend's to log, never reported back.

#include <string>

namespace stage {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Plays the effect file once at `volume`.
    virtual void playEffect(const std::string& path, float volume) = 0;
    // Stops every effect that is still sounding.
    virtual void stopEffects() = 0;
    // Applies to effects already sounding, where the backend can.
    virtual void setEffectsVolume(float volume) = 0;

    // Starts the music file (replacing any music), looped or once, at `volume`.
    virtual void playMusic(const std::string& path, bool loop, float volume) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicVolume(float volume) = 0;
};

}  // namespace stage
