/*
 * Loads the mixer library at run time and fills a table of function pointers from it, all or
 * nothing. The first call to get() or loadError() does the loading; its outcome, good or bad, is
 * kept for the rest of the run and never tried again.
 */
#include "stage/sdl/MixerLibrary.h"

#include <SDL.h>

#include <mutex>

namespace stage {
namespace {

// Resolves `name` into `slot`; false (the reason kept in SDL's error) when it is missing.
template <class Function>
bool resolve(void* library, const char* name, Function& slot) {
    // The slot's own type, taken from the mixer's header, gives the cast its signature.
    slot = reinterpret_cast<Function>(SDL_LoadFunction(library, name));
    return slot != nullptr;
}

bool load(MixerLibrary& mixer) {
    void* library = SDL_LoadObject(MixerLibrary::kFileName);
    if (!library) return false;
    // The chain stops at the first missing function, so SDL's error text is about that one.
    const bool all = resolve(library, "Mix_Init", mixer.init) && resolve(library, "Mix_Quit", mixer.quit) &&
                     resolve(library, "Mix_OpenAudio", mixer.openAudio) &&
                     resolve(library, "Mix_CloseAudio", mixer.closeAudio) &&
                     resolve(library, "Mix_AllocateChannels", mixer.allocateChannels) &&
                     resolve(library, "Mix_Volume", mixer.volume) &&
                     resolve(library, "Mix_VolumeMusic", mixer.volumeMusic) &&
                     resolve(library, "Mix_LoadWAV", mixer.loadWav) &&
                     resolve(library, "Mix_FreeChunk", mixer.freeChunk) &&
                     resolve(library, "Mix_PlayChannelTimed", mixer.playChannelTimed) &&
                     resolve(library, "Mix_HaltChannel", mixer.haltChannel) &&
                     resolve(library, "Mix_LoadMUS", mixer.loadMusic) &&
                     resolve(library, "Mix_FreeMusic", mixer.freeMusic) &&
                     resolve(library, "Mix_PlayMusic", mixer.playMusic) &&
                     resolve(library, "Mix_PauseMusic", mixer.pauseMusic) &&
                     resolve(library, "Mix_ResumeMusic", mixer.resumeMusic) &&
                     resolve(library, "Mix_HaltMusic", mixer.haltMusic);
    // Slots filled before the failure now point into an unloaded library; get() returns null in
    // that case, so they must not be reached another way.
    if (!all) SDL_UnloadObject(library);
    return all;
}

struct Loaded {
    MixerLibrary functions;
    bool ok = false;
    std::string error;
};

const Loaded& loaded() {
    static Loaded result;
    static std::once_flag once;
    std::call_once(once, [] {
        result.ok = load(result.functions);
        // SDL keeps its error text per thread, so it is copied here, on the loading thread, for
        // callers on others.
        if (!result.ok) result.error = SDL_GetError();
    });
    return result;
}

}  // namespace

const MixerLibrary* MixerLibrary::get() { return loaded().ok ? &loaded().functions : nullptr; }

std::string MixerLibrary::loadError() { return loaded().error; }

}  // namespace stage
