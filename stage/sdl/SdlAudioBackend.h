#pragma once
// Plays the engine's sounds through SDL2_mixer: effects as chunks (decoded once per path
// and kept), the music as one stream that loops or plays once, and volumes from 0 to 1.
//
// Without an audio device (none present, SDL_AUDIODRIVER unusable) the backend logs once
// and stays silent; every call then does nothing. Asset paths go through FileUtils. A WAV
// file whose header fails checkWavHeader (WavHeader.h) never reaches the mixer: it is
// logged once and stays silent, like a missing file.
//
// The device is opened on a thread of its own, started by the constructor: finding one
// can take a tenth of a second (ALSA probes every device file where there is none), and
// the program's first frame need not wait for it. That thread also loads SDL2_mixer
// itself (MixerLibrary), which the program does not link; without it there is no sound.
// Made with OpenDevice::Later, the thread starts only at startOpening(): the game starts
// it after its first frame, which the loading of some sixteen libraries beside it would
// slow down. Until then the backend is as while opening (the music remembered, effects
// dropped) and the queries answer for no device. Until the attempt ends, the music
// asked for (track, loop, volume, pause) is remembered and started once the device is
// open, and effects are dropped. The queries (isOpen, hasMusic, cachedEffectCount) wait
// for the attempt to end.
// Calls from the main thread only; the opening thread and they take turns on one lock.

#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>

#include "stage/services/AudioBackend.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace stage {

struct MixerLibrary;

class SdlAudioBackend : public AudioBackend {
public:
    enum class OpenDevice { Now, Later };

    explicit SdlAudioBackend(OpenDevice when = OpenDevice::Now);
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    // Starts opening the device, if that has not begun.
    void startOpening();
    // True when the mixer opened a device.
    bool isOpen() const;
    // Effects decoded so far (each path once).
    std::size_t cachedEffectCount() const;
    bool hasMusic() const;

    void playEffect(const std::string& path, float volume) override;
    void stopEffects() override;
    void setEffectsVolume(float volume) override;
    void playMusic(const std::string& path, bool loop, float volume) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void stopMusic() override;
    void setMusicVolume(float volume) override;

private:
    // What the music should be once the device is open.
    struct MusicWish {
        std::string path;  // empty: none asked for
        bool loop = false;
        float volume = 1.0f;
        bool paused = false;
    };

    void openDevice();
    // Waits until the opening thread, if started, is done (it is joined then).
    void waitForDevice() const;
    Mix_Chunk* chunk(const std::string& path);
    void freeMusic();
    void startMusic(const std::string& path, bool loop, float volume);

    mutable std::mutex mutex_;
    mutable std::thread opener_;
    bool started_ = false;  // the opener has been started (main thread only)
    bool opening_ = true;  // under mutex_
    MusicWish wish_;       // under mutex_, while opening
    float effectsVolume_ = -1.0f;  // under mutex_: set while opening (negative: not set)
    bool open_ = false;
    const MixerLibrary* mix_ = nullptr;  // set with open_
    std::unordered_map<std::string, Mix_Chunk*> chunks_;  // owned; null for a file that failed
    Mix_Music* music_ = nullptr;                          // owned
};

}  // namespace stage
