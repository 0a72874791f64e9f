#pragma once
// SDL2_mixer, loaded when the audio device is opened instead of with the program. The
// mixer brings its codecs and a MIDI synthesiser with their own libraries (some sixteen
// shared libraries in all on a desktop system), which the dynamic loader would otherwise
// map and link before main(), on the way to the first frame; the audio backend's opening
// thread loads it instead, beside the window's making.
//
// get() loads the library once (from any thread; later calls wait for the first) and
// resolves the functions the engine calls; it is never unloaded. Null when the library
// or one of its functions is missing; loadError() then says why.

#include <SDL_mixer.h>

#include <string>

namespace stage {

struct MixerLibrary {
    // The library's file, as the loader looks it up.
    static constexpr const char* kFileName = "libSDL2_mixer-2.0.so.0";

    static const MixerLibrary* get();
    static std::string loadError();

    decltype(&::Mix_Init) init = nullptr;
    decltype(&::Mix_Quit) quit = nullptr;
    decltype(&::Mix_OpenAudio) openAudio = nullptr;
    decltype(&::Mix_CloseAudio) closeAudio = nullptr;
    decltype(&::Mix_AllocateChannels) allocateChannels = nullptr;
    decltype(&::Mix_Volume) volume = nullptr;
    decltype(&::Mix_VolumeMusic) volumeMusic = nullptr;
    decltype(&::Mix_LoadWAV) loadWav = nullptr;
    decltype(&::Mix_FreeChunk) freeChunk = nullptr;
    decltype(&::Mix_PlayChannelTimed) playChannelTimed = nullptr;
    decltype(&::Mix_HaltChannel) haltChannel = nullptr;
    decltype(&::Mix_LoadMUS) loadMusic = nullptr;
    decltype(&::Mix_FreeMusic) freeMusic = nullptr;
    decltype(&::Mix_PlayMusic) playMusic = nullptr;
    decltype(&::Mix_PauseMusic) pauseMusic = nullptr;
    decltype(&::Mix_ResumeMusic) resumeMusic = nullptr;
    decltype(&::Mix_HaltMusic) haltMusic = nullptr;
};

}  // namespace stage
