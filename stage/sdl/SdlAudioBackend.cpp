#include "stage/sdl/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "stage/base/FileUtils.h"
#include "stage/base/Log.h"

namespace stage {
namespace {

constexpr const char* kLogTag = "stage-audio";
constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
constexpr int kChunkSize = 1024;
constexpr int kMixingChannels = 16;

int mixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

SdlAudioBackend::SdlAudioBackend() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        platformLog(LogPriority::Warn, kLogTag, "no audio: %s", SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kChannels, kChunkSize) != 0) {
        platformLog(LogPriority::Warn, kLogTag, "no audio device: %s", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(kMixingChannels);
    open_ = true;
}

SdlAudioBackend::~SdlAudioBackend() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    freeMusic();
    for (auto& [path, c] : chunks_) {
        if (c) Mix_FreeChunk(c);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioBackend::chunk(const std::string& path) {
    auto it = chunks_.find(path);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* c = Mix_LoadWAV(FileUtils::fullPath(path).c_str());
    if (!c) platformLog(LogPriority::Warn, kLogTag, "effect %s: %s", path.c_str(), Mix_GetError());
    chunks_.emplace(path, c);  // a failed file is remembered too, so it is logged once
    return c;
}

void SdlAudioBackend::playEffect(const std::string& path, float volume) {
    if (!open_) return;
    Mix_Chunk* c = chunk(path);
    if (!c) return;
    const int channel = Mix_PlayChannel(-1, c, 0);
    if (channel >= 0) Mix_Volume(channel, mixVolume(volume));
}

void SdlAudioBackend::stopEffects() {
    if (open_) Mix_HaltChannel(-1);
}

void SdlAudioBackend::setEffectsVolume(float volume) {
    if (open_) Mix_Volume(-1, mixVolume(volume));
}

void SdlAudioBackend::freeMusic() {
    if (!music_) return;
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
}

void SdlAudioBackend::playMusic(const std::string& path, bool loop, float volume) {
    if (!open_) return;
    freeMusic();
    music_ = Mix_LoadMUS(FileUtils::fullPath(path).c_str());
    if (!music_) {
        platformLog(LogPriority::Warn, kLogTag, "music %s: %s", path.c_str(), Mix_GetError());
        return;
    }
    Mix_VolumeMusic(mixVolume(volume));
    if (Mix_PlayMusic(music_, loop ? -1 : 1) != 0) {
        platformLog(LogPriority::Warn, kLogTag, "music %s: %s", path.c_str(), Mix_GetError());
    }
}

void SdlAudioBackend::pauseMusic() {
    if (open_ && music_) Mix_PauseMusic();
}

void SdlAudioBackend::resumeMusic() {
    if (open_ && music_) Mix_ResumeMusic();
}

void SdlAudioBackend::stopMusic() {
    if (open_) freeMusic();
}

void SdlAudioBackend::setMusicVolume(float volume) {
    if (open_) Mix_VolumeMusic(mixVolume(volume));
}

}  // namespace stage
