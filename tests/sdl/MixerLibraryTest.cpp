// SDL2_mixer loaded at run time: every function the audio backend calls is resolved, the
// library is the one a program linking it would use (one mixer state for both), and
// threads asking at once get the one load.

#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <thread>
#include <vector>

#include "stage/sdl/MixerLibrary.h"

namespace {

using stage::MixerLibrary;

// A second copy of the library in the process would have its functions at other addresses and its
// own channels, volumes and open device. Equal addresses therefore show that calls through the
// loaded table and direct calls work on the same state.
TEST(MixerLibraryTest, EveryFunctionIsResolvedFromTheLibraryTheProcessKnows) {
    const MixerLibrary* mix = MixerLibrary::get();
    // A fatal check, because the table below reads its function pointers through mix; loadError()
    // puts the reason in the message.
    ASSERT_NE(mix, nullptr) << MixerLibrary::loadError();
    EXPECT_TRUE(MixerLibrary::loadError().empty());
    // This test links the mixer too: the loaded functions are that library's own.
    const struct {
        const char* name;
        const void* loaded;
        // The address that this program's own linking gives to the function; the leading :: in the
        // table picks the global one from SDL_mixer.h.
        const void* linked;
    } cases[] = {
        {"Mix_Init", reinterpret_cast<const void*>(mix->init), reinterpret_cast<const void*>(&::Mix_Init)},
        {"Mix_Quit", reinterpret_cast<const void*>(mix->quit), reinterpret_cast<const void*>(&::Mix_Quit)},
        {"Mix_OpenAudio", reinterpret_cast<const void*>(mix->openAudio), reinterpret_cast<const void*>(&::Mix_OpenAudio)},
        {"Mix_CloseAudio", reinterpret_cast<const void*>(mix->closeAudio),
         reinterpret_cast<const void*>(&::Mix_CloseAudio)},
        {"Mix_AllocateChannels", reinterpret_cast<const void*>(mix->allocateChannels),
         reinterpret_cast<const void*>(&::Mix_AllocateChannels)},
        {"Mix_Volume", reinterpret_cast<const void*>(mix->volume), reinterpret_cast<const void*>(&::Mix_Volume)},
        {"Mix_VolumeMusic", reinterpret_cast<const void*>(mix->volumeMusic),
         reinterpret_cast<const void*>(&::Mix_VolumeMusic)},
        {"Mix_LoadWAV", reinterpret_cast<const void*>(mix->loadWav), reinterpret_cast<const void*>(&::Mix_LoadWAV)},
        {"Mix_FreeChunk", reinterpret_cast<const void*>(mix->freeChunk), reinterpret_cast<const void*>(&::Mix_FreeChunk)},
        {"Mix_PlayChannelTimed", reinterpret_cast<const void*>(mix->playChannelTimed),
         reinterpret_cast<const void*>(&::Mix_PlayChannelTimed)},
        {"Mix_HaltChannel", reinterpret_cast<const void*>(mix->haltChannel),
         reinterpret_cast<const void*>(&::Mix_HaltChannel)},
        {"Mix_LoadMUS", reinterpret_cast<const void*>(mix->loadMusic), reinterpret_cast<const void*>(&::Mix_LoadMUS)},
        {"Mix_FreeMusic", reinterpret_cast<const void*>(mix->freeMusic), reinterpret_cast<const void*>(&::Mix_FreeMusic)},
        {"Mix_PlayMusic", reinterpret_cast<const void*>(mix->playMusic), reinterpret_cast<const void*>(&::Mix_PlayMusic)},
        {"Mix_PauseMusic", reinterpret_cast<const void*>(mix->pauseMusic),
         reinterpret_cast<const void*>(&::Mix_PauseMusic)},
        {"Mix_ResumeMusic", reinterpret_cast<const void*>(mix->resumeMusic),
         reinterpret_cast<const void*>(&::Mix_ResumeMusic)},
        {"Mix_HaltMusic", reinterpret_cast<const void*>(mix->haltMusic), reinterpret_cast<const void*>(&::Mix_HaltMusic)},
    };
    // Non-fatal checks with the name in the message, so that one run lists every function that is
    // unresolved or comes from elsewhere.
    for (const auto& c : cases) {
        EXPECT_NE(c.loaded, nullptr) << c.name;
        EXPECT_EQ(c.loaded, c.linked) << c.name;
    }
}

TEST(MixerLibraryTest, ThreadsAskingAtOnceGetTheOneLoad) {
    constexpr int kThreads = 8;
    // Sized before the threads start, so that each writes its own element and the vector never
    // reallocates under them; no lock is needed.
    std::vector<const MixerLibrary*> got(kThreads, nullptr);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) threads.emplace_back([&got, i] { got[i] = MixerLibrary::get(); });
    // join() orders the threads' writes before the reads below, and a std::thread destroyed while
    // still joinable would end the program.
    for (std::thread& t : threads) t.join();
    for (const MixerLibrary* mix : got) {
        ASSERT_NE(mix, nullptr);
        // Each pointer is compared with a fresh get(), so all eight must be the same object.
        EXPECT_EQ(mix, MixerLibrary::get());
    }
}

}  // namespace
