#pragma once
// The audio backend for tests: plays nothing and records every call in order, so a test
// can assert on what would have sounded.
//
//   auto backend = std::make_unique<stage::HeadlessAudioBackend>();
//   stage::HeadlessAudioBackend* sound = backend.get();   // borrowed while installed
//   stage::Audio::shared().setBackend(std::move(backend));

#include <cstddef>
#include <string>
#include <vector>

#include "stage/services/AudioBackend.h"

namespace stage {

// One call that reached the backend; `path`, `loop` and `volume` are filled where the
// call carries them (empty, false and 0 otherwise).
struct AudioCall {
    enum class Kind {
        PlayEffect,
        StopEffects,
        SetEffectsVolume,
        PlayMusic,
        PauseMusic,
        ResumeMusic,
        StopMusic,
        SetMusicVolume,
    };
    Kind kind;
    std::string path;
    bool loop = false;
    float volume = 0.0f;

    bool operator==(const AudioCall&) const = default;
};

const char* audioCallKindName(AudioCall::Kind kind);

class HeadlessAudioBackend : public AudioBackend {
public:
    void playEffect(const std::string& path, float volume) override;
    void stopEffects() override;
    void setEffectsVolume(float volume) override;
    void playMusic(const std::string& path, bool loop, float volume) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void stopMusic() override;
    void setMusicVolume(float volume) override;

    const std::vector<AudioCall>& calls() const { return calls_; }
    void clear() { calls_.clear(); }
    std::size_t count(AudioCall::Kind kind) const;
    // The paths of the effects played, in order.
    std::vector<std::string> effectsPlayed() const;

private:
    std::vector<AudioCall> calls_;
};

}  // namespace stage
