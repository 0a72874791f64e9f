/*
 * Plays effects and music through the mixer, with the slow opening of the device done on a thread
 * of its own. Until that thread finishes, music calls and the effects volume are only noted, and
 * effects are dropped; the thread then applies the notes under the mutex and later calls reach the
 * mixer directly. If opening fails, play and volume calls do nothing. The queries and the
 * destructor wait for the thread instead.
 */
#include "stage/sdl/SdlAudioBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "stage/base/FileUtils.h"
#include "stage/base/Log.h"
#include "stage/sdl/MixerLibrary.h"
#include "stage/services/WavHeader.h"

namespace stage {
namespace {

constexpr const char* kLogTag = "stage-audio";
constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
constexpr int kChunkSize = 1024;
constexpr int kMixingChannels = 16;

// Enough of a file to reach the fmt chunk of any WAV file worth playing.
constexpr std::size_t kHeaderBytes = 64 * 1024;

// Out-of-range volumes are clamped before scaling: with the mixer's maximum of 128, 0.5 gives 64
// and 1.7 gives 128.
int mixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

// Why the file at `fullPath` must not reach the mixer (a WAV file whose header it cannot
// play safely); empty for every other file, including one that cannot be read, which the
// mixer reports itself.
std::string wavProblem(const std::string& fullPath) {
    SDL_RWops* file = SDL_RWFromFile(fullPath.c_str(), "rb");
    if (!file) return {};
    std::vector<std::uint8_t> head(kHeaderBytes);
    // An item size of 1 makes the result a byte count; a file shorter than the buffer is normal,
    // and only the bytes read are checked.
    const std::size_t got = SDL_RWread(file, head.data(), 1, head.size());
    SDL_RWclose(file);
    const WavHeader header = checkWavHeader(head.data(), got);
    return header.verdict == WavHeader::Verdict::Invalid ? header.problem : std::string();
}

}  // namespace

SdlAudioBackend::SdlAudioBackend(OpenDevice when) {
    // Started here, once every member is made: the thread uses them.
    if (when == OpenDevice::Now) startOpening();
}

void SdlAudioBackend::startOpening() {
    // Opening is tried once; assigning a new thread over one still joinable would end the program.
    if (started_) return;
    started_ = true;
    opener_ = std::thread(&SdlAudioBackend::openDevice, this);
}

void SdlAudioBackend::openDevice() {
    // SDL keeps per-thread data (its error text) for every thread that calls it; this thread
    // ends here, so that data goes with it.
    struct ThreadDataCleanup {
        ~ThreadDataCleanup() { SDL_TLSCleanup(); }
    } cleanup;
    bool opened = false;
    // The slow part runs without the mutex, so callers meanwhile see opening_ and return at once.
    const MixerLibrary* mix = MixerLibrary::get();
    if (!mix) {
        platformLog(LogPriority::Warn, kLogTag, "no audio: %s", MixerLibrary::loadError().c_str());
    } else if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        platformLog(LogPriority::Warn, kLogTag, "no audio: %s", SDL_GetError());
    } else {
        mix->init(MIX_INIT_MP3 | MIX_INIT_OGG);
        if (mix->openAudio(kFrequency, MIX_DEFAULT_FORMAT, kChannels, kChunkSize) != 0) {
            platformLog(LogPriority::Warn, kLogTag, "no audio device: %s", SDL_GetError());
            // Undoes what succeeded so far, since the destructor cleans up only when open_ is set.
            mix->quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        } else {
            mix->allocateChannels(kMixingChannels);
            opened = true;
        }
    }
    // The result is published and the notes applied under one lock, so a call comes either before
    // it and is noted, or after it and acts on the device; none is lost between.
    std::lock_guard<std::mutex> lock(mutex_);
    mix_ = opened ? mix : nullptr;
    open_ = opened;
    opening_ = false;
    if (!open_) return;
    // Channel -1 means all of them. A negative stored volume is skipped and leaves the mixer's own
    // setting.
    if (effectsVolume_ >= 0.0f) mix_->volume(-1, mixVolume(effectsVolume_));
    if (!wish_.path.empty()) {
        // Calls startMusic, not playMusic, which would lock the mutex already held here.
        startMusic(wish_.path, wish_.loop, wish_.volume);
        if (wish_.paused && music_) mix_->pauseMusic();
    }
}

void SdlAudioBackend::waitForDevice() const {
    // Must not be called with mutex_ held: the opening thread needs it to finish, and both would
    // wait for ever. Later calls find nothing to join and return at once.
    if (opener_.joinable()) opener_.join();
}

bool SdlAudioBackend::isOpen() const {
    waitForDevice();
    return open_;
}

std::size_t SdlAudioBackend::cachedEffectCount() const {
    waitForDevice();
    return chunks_.size();
}

bool SdlAudioBackend::hasMusic() const {
    waitForDevice();
    return music_ != nullptr;
}

SdlAudioBackend::~SdlAudioBackend() {
    waitForDevice();
    if (!open_) return;
    // Playback stops before the sounds are freed, and the device closes only after both.
    mix_->haltChannel(-1);
    freeMusic();
    for (auto& [path, c] : chunks_) {
        if (c) mix_->freeChunk(c);
    }
    mix_->closeAudio();
    mix_->quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Needs mutex_ held and the device open. Chunks are kept by the path as given until the
// destructor, so an effect is read from disk only on its first play.
Mix_Chunk* SdlAudioBackend::chunk(const std::string& path) {
    auto it = chunks_.find(path);
    if (it != chunks_.end()) return it->second;
    const std::string full = FileUtils::fullPath(path);
    Mix_Chunk* c = nullptr;
    if (const std::string problem = wavProblem(full); !problem.empty()) {
        platformLog(LogPriority::Warn, kLogTag, "effect %s: not played, %s", path.c_str(), problem.c_str());
    } else {
        c = mix_->loadWav(full.c_str());
        if (!c) platformLog(LogPriority::Warn, kLogTag, "effect %s: %s", path.c_str(), SDL_GetError());
    }
    chunks_.emplace(path, c);  // a failed file is remembered too, so it is logged once
    return c;
}

void SdlAudioBackend::playEffect(const std::string& path, float volume) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!open_) return;  // no device, or not yet
    Mix_Chunk* c = chunk(path);
    if (!c) return;
    // The arguments ask for any free channel, no repeats and no time limit. With all 16 channels
    // busy the result is -1 and the effect is dropped.
    const int channel = mix_->playChannelTimed(-1, c, 0, -1);
    // The volume belongs to the channel, which is known only once the effect has started.
    if (channel >= 0) mix_->volume(channel, mixVolume(volume));
}

void SdlAudioBackend::stopEffects() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (open_) mix_->haltChannel(-1);
}

void SdlAudioBackend::setEffectsVolume(float volume) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (opening_) effectsVolume_ = volume;
    if (open_) mix_->volume(-1, mixVolume(volume));
}

void SdlAudioBackend::freeMusic() {
    if (!music_) return;
    mix_->haltMusic();
    mix_->freeMusic(music_);
    // Null tells pauseMusic and resumeMusic that there is nothing to act on.
    music_ = nullptr;
}

void SdlAudioBackend::playMusic(const std::string& path, bool loop, float volume) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (opening_) {
        // Only the latest request is kept, and it clears an earlier pause.
        wish_ = MusicWish{path, loop, volume, false};
        return;
    }
    if (open_) startMusic(path, loop, volume);
}

void SdlAudioBackend::startMusic(const std::string& path, bool loop, float volume) {
    // The old music goes first, so a file that fails to load leaves silence, not the former tune.
    freeMusic();
    const std::string full = FileUtils::fullPath(path);
    if (const std::string problem = wavProblem(full); !problem.empty()) {
        platformLog(LogPriority::Warn, kLogTag, "music %s: not played, %s", path.c_str(), problem.c_str());
        return;
    }
    music_ = mix_->loadMusic(full.c_str());
    if (!music_) {
        platformLog(LogPriority::Warn, kLogTag, "music %s: %s", path.c_str(), SDL_GetError());
        return;
    }
    mix_->volumeMusic(mixVolume(volume));
    // -1 repeats for ever, 1 plays once. If starting fails, music_ stays loaded until the next
    // freeMusic.
    if (mix_->playMusic(music_, loop ? -1 : 1) != 0) {
        platformLog(LogPriority::Warn, kLogTag, "music %s: %s", path.c_str(), SDL_GetError());
    }
}

void SdlAudioBackend::pauseMusic() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (opening_) wish_.paused = true;
    if (open_ && music_) mix_->pauseMusic();
}

void SdlAudioBackend::resumeMusic() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (opening_) wish_.paused = false;
    if (open_ && music_) mix_->resumeMusic();
}

void SdlAudioBackend::stopMusic() {
    std::lock_guard<std::mutex> lock(mutex_);
    // An empty path makes the opening thread start nothing.
    if (opening_) wish_ = MusicWish{};
    if (open_) freeMusic();
}

void SdlAudioBackend::setMusicVolume(float volume) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Changes the waiting request only; a later playMusic brings its own volume.
    if (opening_) wish_.volume = volume;
    if (open_) mix_->volumeMusic(mixVolume(volume));
}

}  // namespace stage
