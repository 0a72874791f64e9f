/*
 * Records volumes and music state first, then forwards the request to the backend if one is
 * installed. The recorded state decides which pause, resume and stop calls get through, so it
 * stays consistent even with no backend.
 */
#include "stage/services/Audio.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace stage {
namespace {

// NaN needs its own test because std::clamp would return it unchanged.
float clampVolume(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }

}  // namespace

Audio::Audio() = default;
Audio::~Audio() = default;

Audio& Audio::shared() {
    static Audio audio;
    return audio;
}

// The previous backend is destroyed here. The stored volumes reach the new one with its next play
// call.
void Audio::setBackend(std::unique_ptr<AudioBackend> backend) { backend_ = std::move(backend); }

void Audio::playEffect(const std::string& path) {
    if (backend_) backend_->playEffect(path, effectsVolume_);
}

void Audio::stopEffects() {
    if (backend_) backend_->stopEffects();
}

void Audio::setEffectsVolume(float volume) {
    effectsVolume_ = clampVolume(volume);
    if (backend_) backend_->setEffectsVolume(effectsVolume_);
}

void Audio::playMusic(const std::string& path, bool loop) {
    musicPath_ = path;
    musicState_ = MusicState::Playing;
    if (backend_) backend_->playMusic(path, loop, musicVolume_);
}

void Audio::pauseMusic() {
    if (musicState_ != MusicState::Playing) return;
    musicState_ = MusicState::Paused;
    if (backend_) backend_->pauseMusic();
}

void Audio::resumeMusic() {
    if (musicState_ != MusicState::Paused) return;
    musicState_ = MusicState::Playing;
    if (backend_) backend_->resumeMusic();
}

void Audio::stopMusic() {
    // Paused music can be stopped too. musicPath_ keeps its value afterwards.
    if (musicState_ == MusicState::Stopped) return;
    musicState_ = MusicState::Stopped;
    if (backend_) backend_->stopMusic();
}

void Audio::setMusicVolume(float volume) {
    musicVolume_ = clampVolume(volume);
    if (backend_) backend_->setMusicVolume(musicVolume_);
}

}  // namespace stage
