#pragma once
// Plays the engine's sounds through SDL2_mixer: effects as chunks (decoded once per path
// and kept), the music as one stream that loops or plays once, and volumes from 0 to 1.
//
// Without an audio device (none present, SDL_AUDIODRIVER unusable) the backend logs once
// and stays silent; every call then does nothing. Asset paths go through FileUtils. A WAV
// file whose header fails checkWavHeader (WavHeader.h) never reaches the mixer: it is
// logged once and stays silent, like a missing file.
// Main thread only.

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>

#include "stage/services/AudioBackend.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace stage {

class SdlAudioBackend : public AudioBackend {
public:
    SdlAudioBackend();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    // True when the mixer opened a device.
    bool isOpen() const { return open_; }
    // Effects decoded so far (each path once).
    std::size_t cachedEffectCount() const { return chunks_.size(); }
    bool hasMusic() const { return music_ != nullptr; }

    void playEffect(const std::string& path, float volume) override;
    void stopEffects() override;
    void setEffectsVolume(float volume) override;
    void playMusic(const std::string& path, bool loop, float volume) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void stopMusic() override;
    void setMusicVolume(float volume) override;

private:
    Mix_Chunk* chunk(const std::string& path);
    void freeMusic();

    bool open_ = false;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;  // owned; null for a file that failed
    Mix_Music* music_ = nullptr;                          // owned
};

}  // namespace stage
