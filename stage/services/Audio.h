#pragma once
// The engine's sound service: effects by path, played once, and one background music
// track by path, looped, with pause, resume, stop and volumes from 0 to 1 for music and
// for effects. It keeps the music's state and the volumes and hands the playing to an
// AudioBackend; without a backend every call only updates that state.
//
// What a reader might not assume: pausing music that is not playing, or resuming music
// that is not paused, does nothing (it does not reach the backend). The volumes outlive
// pause, resume and a new track: music resumed after a fade to 0 is silent until the
// volume is raised. Volumes outside 0..1 are clamped (NaN gives 0). A track started
// without looping still reads as playing after it has ended.
//
// Main thread only.

#include <memory>
#include <string>

#include "stage/services/AudioBackend.h"

namespace stage {

class Audio {
public:
    enum class MusicState { Stopped, Playing, Paused };

    Audio();
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // The process's audio service.
    static Audio& shared();

    // Installs the backend (null removes it). The music state is not replayed on the new
    // backend: install it before the first sound.
    void setBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend* backend() const { return backend_.get(); }

    void playEffect(const std::string& path);
    void stopEffects();
    void setEffectsVolume(float volume);
    float effectsVolume() const { return effectsVolume_; }

    // Starts `path` as the background music, replacing what was playing or paused.
    void playMusic(const std::string& path, bool loop = true);
    void pauseMusic();
    void resumeMusic();
    void stopMusic();
    void setMusicVolume(float volume);
    float musicVolume() const { return musicVolume_; }

    MusicState musicState() const { return musicState_; }
    bool isMusicPlaying() const { return musicState_ == MusicState::Playing; }
    // The track last started; empty when none was.
    const std::string& musicPath() const { return musicPath_; }

private:
    std::unique_ptr<AudioBackend> backend_;
    MusicState musicState_ = MusicState::Stopped;
    std::string musicPath_;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
};

}  // namespace stage
