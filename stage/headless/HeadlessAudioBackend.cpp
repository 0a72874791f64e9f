/*
 * Turns each audio request into an AudioCall appended to calls_, and answers questions by scanning
 * that list. No playback state is kept: pausing with no music started is recorded like any other
 * call, and volumes are stored as given, without clamping.
 */
#include "stage/headless/HeadlessAudioBackend.h"

#include <algorithm>

namespace stage {

const char* audioCallKindName(AudioCall::Kind kind) {
    // There is no default case, so a compiler that checks enum switches can point out a kind added
    // without a name here.
    switch (kind) {
        case AudioCall::Kind::PlayEffect: return "PlayEffect";
        case AudioCall::Kind::StopEffects: return "StopEffects";
        case AudioCall::Kind::SetEffectsVolume: return "SetEffectsVolume";
        case AudioCall::Kind::PlayMusic: return "PlayMusic";
        case AudioCall::Kind::PauseMusic: return "PauseMusic";
        case AudioCall::Kind::ResumeMusic: return "ResumeMusic";
        case AudioCall::Kind::StopMusic: return "StopMusic";
        case AudioCall::Kind::SetMusicVolume: return "SetMusicVolume";
    }
    // Reached only for a value that matches no enumerator.
    return "?";
}

void HeadlessAudioBackend::playEffect(const std::string& path, float volume) {
    // The braces fill AudioCall by position (kind, path, loop, volume), so reordering its fields
    // affects every recording method here.
    calls_.push_back({AudioCall::Kind::PlayEffect, path, false, volume});
}

void HeadlessAudioBackend::stopEffects() { calls_.push_back({AudioCall::Kind::StopEffects, {}, false, 0.0f}); }

void HeadlessAudioBackend::setEffectsVolume(float volume) {
    calls_.push_back({AudioCall::Kind::SetEffectsVolume, {}, false, volume});
}

void HeadlessAudioBackend::playMusic(const std::string& path, bool loop, float volume) {
    calls_.push_back({AudioCall::Kind::PlayMusic, path, loop, volume});
}

void HeadlessAudioBackend::pauseMusic() { calls_.push_back({AudioCall::Kind::PauseMusic, {}, false, 0.0f}); }

void HeadlessAudioBackend::resumeMusic() { calls_.push_back({AudioCall::Kind::ResumeMusic, {}, false, 0.0f}); }

void HeadlessAudioBackend::stopMusic() { calls_.push_back({AudioCall::Kind::StopMusic, {}, false, 0.0f}); }

void HeadlessAudioBackend::setMusicVolume(float volume) {
    calls_.push_back({AudioCall::Kind::SetMusicVolume, {}, false, volume});
}

// Counts since construction or the last clear().
std::size_t HeadlessAudioBackend::count(AudioCall::Kind kind) const {
    return static_cast<std::size_t>(
        std::count_if(calls_.begin(), calls_.end(), [kind](const AudioCall& c) { return c.kind == kind; }));
}

// Repeated effects appear once per call, and music paths are left out.
std::vector<std::string> HeadlessAudioBackend::effectsPlayed() const {
    std::vector<std::string> paths;
    for (const AudioCall& c : calls_)
        if (c.kind == AudioCall::Kind::PlayEffect) paths.push_back(c.path);
    return paths;
}

}  // namespace stage
