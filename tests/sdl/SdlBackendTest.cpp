// The SDL backend's window: exact-fit stretching after a resize, the data directory, and
// SDL2_mixer audio on SDL's dummy audio driver.

#include <chrono>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "SdlFixture.h"
#include "stage/base/Application.h"
#include "stage/ui/ControlButton.h"
#include "stage/base/Log.h"
#include "stage/scene/NineSlice.h"
#include "stage/sdl/SdlAudioBackend.h"

#include <SDL_mixer.h>

namespace {

using stage::Size;
using stage::Vec2;

// Each axis has its own scale, so a window of another shape stretches the design area instead of
// leaving bars. The button counts clicks to show that input is mapped back through the same two
// scales.
TEST_F(WindowInputTest, ResizedWindowStretchesTheDesignAreaOnEachAxis) {
    int clicks = 0;
    stage::Texture* t = solidTexture("b", 30, 30, {255, 255, 255, 255});
    stage::ControlButton* button =
        stage::ControlButton::create(stage::NineSlice::createWithTexture(t, stage::Rect(10, 10, 10, 10)));
    button->setPreferredSize(Size(100, 100));
    button->setPosition(Vec2(100, 100));  // x 50..150, y 50..150 in design space
    button->addHandler(stage::ControlEvent::TouchUpInside, [&clicks](stage::Node*, stage::ControlEvent) { ++clicks; });
    scene->addChild(button);

    // The lookup relies on the fixture's window having id 1; the assertion stops the test if it
    // has not.
    SDL_Window* window = SDL_GetWindowFromID(1);
    ASSERT_NE(window, nullptr);
    SDL_SetWindowSize(window, 2048, 300);
    // The new size is checked only after a frame, which gives the backend the chance to take in
    // the resize.
    frames();
    EXPECT_EQ(stage::Stage::instance().getFrameSize(), Size(2048, 300));
    // The design area is 1024 x 600, so the scales are 2048 / 1024 = 2 and 300 / 600 = 0.5.
    EXPECT_FLOAT_EQ(stage::Stage::instance().getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(stage::Stage::instance().getScaleY(), 0.5f);

    // Design (100, 100) is window (200, 250) now. Window (120, 250) is design (60, 100),
    // inside; window (360, 250) is design (180, 100), right of the button, although at the
    // old size it would have been inside.
    SDL_Event e{};
    // Takes window pixels, not design points. Window y runs down and design y runs up, so design y
    // 100 is (600 - 100) * 0.5 = 250. Press and release are both queued before the next frame.
    auto click = [&e](int x, int y) {
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            // Zeroed for each event, so the release carries nothing over from the press.
            e = SDL_Event{};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
            SDL_PushEvent(&e);
        }
    };
    click(200, 250);
    frames();
    EXPECT_EQ(clicks, 1);
    click(120, 250);
    frames();
    EXPECT_EQ(clicks, 2);
    click(360, 250);
    frames();
    // The count is a running total, so staying at 2 means the third click missed.
    EXPECT_EQ(clicks, 2);
}

// Four events go in and two notices come out: the handler hears of changes of state, not of
// events. The second minimise and the shown event after the restore repeat a state already
// reported.
TEST_F(WindowInputTest, MinimisingAndRestoringTellTheForegroundHandlerOnceEach) {
    std::vector<bool> told;
    backend->setForegroundHandler([&told](bool foreground) { told.push_back(foreground); });
    for (Uint8 kind : {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED,
                       SDL_WINDOWEVENT_SHOWN}) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = kind;
        push(e);
    }
    frames();
    EXPECT_EQ(told, (std::vector<bool>{false, true}));
    EXPECT_TRUE(backend->isForeground());
}

// An application that logs its hooks; once launched it minimises and restores the window
// through SDL's queue and then ends the loop.
class ScriptedApp : public stage::Application {
public:
    // `launches` is what applicationDidFinishLaunching answers, so one class serves both the
    // normal run and the failed launch.
    explicit ScriptedApp(bool launches) : launches_(launches) {}

    bool applicationDidFinishLaunching() override {
        log.push_back("launch");
        // Returns before scheduling anything, so a failed launch leaves no script behind in the
        // scene.
        if (!launches_) return false;
        stage::Scene* scene = stage::Stage::instance().getRunningScene();
        // Scheduled without an interval, the callback runs once a frame and frames_ counts those
        // runs. The restore is pushed from here too, so the script depends on frames continuing
        // while the window is minimised.
        scene->schedule("script", [this](float) {
            ++frames_;
            // The steps are two frames apart, which leaves the loop time to take each event from
            // the queue before the next one is pushed.
            if (frames_ == 2) window(SDL_WINDOWEVENT_MINIMIZED);
            if (frames_ == 4) window(SDL_WINDOWEVENT_RESTORED);
            // Frame 6 is the normal end. The second condition asks again after 600 frames, should
            // the first request not have stopped the loop.
            if (frames_ == 6 || frames_ > 600) stage::Stage::instance().end();
        });
        return true;
    }
    void applicationDidEnterBackground() override { log.push_back("background"); }
    void applicationWillEnterForeground() override { log.push_back("foreground"); }

    std::vector<std::string> log;

private:
    // Goes through SDL's queue instead of calling the hooks, so the backend has to translate the
    // event itself.
    static void window(Uint8 kind) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = kind;
        SDL_PushEvent(&e);
    }
    bool launches_;
    int frames_ = 0;
};

TEST_F(WindowInputTest, RunningAnApplicationLaunchesItAndTellsItOfBackgroundAndForeground) {
    ScriptedApp app(true);
    EXPECT_TRUE(backend->run(app));
    // The order matters as much as the contents: launch comes before any change of foreground, and
    // each change is told once.
    EXPECT_EQ(app.log, (std::vector<std::string>{"launch", "background", "foreground"}));
    EXPECT_TRUE(stage::Stage::instance().hasEnded());

    // The loop is over: later window changes reach nobody.
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_MINIMIZED;
    push(e);
    backend->pumpEvents();
    // Still the three entries from the run; a fourth would mean the backend kept calling an
    // application whose loop had ended.
    EXPECT_EQ(app.log.size(), 3u);
}

// With nothing to do per frame, the loop sleeps until the next timed callback instead of
// ticking at the frame rate: a callback due in 0.3 s is reached in a few frames, not the
// eighteen a 60 Hz loop would run, and a still scene is drawn once.
TEST_F(WindowInputTest, WithOnlyATimedCallbackTheLoopSleepsUntilItIsDue) {
    stage::Stage& s = stage::Stage::instance();
    // The fixture has already stepped a frame, so both counters are compared as differences from
    // here.
    const std::uint64_t ticks = s.getFrameCount();
    const std::uint64_t drawn = s.getDrawnFrameCount();
    int calls = 0;
    scene->schedule("end", [&calls](float) {
        ++calls;
        // Ending the stage is what lets run() return; without it the loop would go on waiting with
        // nothing left to do.
        stage::Stage::instance().end();
    }, 0.3f);
    const auto started = std::chrono::steady_clock::now();
    backend->run();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_EQ(calls, 1);
    // The limit is 10 ms under the 0.3 s interval, to allow for rounding between the float
    // interval and the clock.
    EXPECT_GE(seconds, 0.29) << "the callback ran on time, not early";
    EXPECT_LE(s.getFrameCount() - ticks, 4u);
    EXPECT_LE(s.getDrawnFrameCount() - drawn, 1u);
}

TEST_F(WindowInputTest, AnApplicationThatFailsToLaunchRunsNoLoop) {
    ScriptedApp app(false);
    // The fixture's own frame is already in this count, so an unchanged value afterwards means
    // that run() stepped none.
    const std::uint64_t before = stage::Stage::instance().getFrameCount();
    EXPECT_FALSE(backend->run(app));
    EXPECT_EQ(app.log, (std::vector<std::string>{"launch"}));
    EXPECT_EQ(stage::Stage::instance().getFrameCount(), before);
    // A refused launch is not an ended stage: run() reports it by its return value alone.
    EXPECT_FALSE(stage::Stage::instance().hasEnded());
}

// A short mono 16-bit WAV file of silence.
void writeWav(const std::filesystem::path& path, int samples) {
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&out](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&out](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    // Two bytes a sample: 2205 samples make 4410 bytes, a tenth of a second at 22050 Hz.
    const std::uint32_t data = static_cast<std::uint32_t>(samples) * 2;
    out.write("RIFF", 4);
    u32(36 + data);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);
    u32(22050);
    // Bytes per second, which is the rate times the 2-byte block on the next line.
    u32(22050 * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(data);
    const std::vector<char> zeros(data, 0);
    out.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
}

TEST(SdlAudioBackendTest, PlaysEffectsFromItsCacheAndMusicOnTheDummyDriver) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    sdltest::TempAssets assets;
    std::filesystem::create_directories(assets.root() / "sfx");
    writeWav(assets.root() / "sfx" / "click.wav", 2205);
    writeWav(assets.root() / "sfx" / "bg.wav", 22050);
    std::vector<std::string> lines;
    stage::LogSink previous = stage::setLogSink(
        [&lines](stage::LogPriority, const std::string&, const std::string& line) { lines.push_back(line); });
    {
        // Destroyed at the end of this block, before the sink that writes into `lines` is
        // replaced.
        stage::SdlAudioBackend audio;
        ASSERT_TRUE(audio.isOpen());
        audio.playEffect("sfx/click.wav", 1.0f);
        audio.playEffect("sfx/click.wav", 0.5f);
        // The two plays differ in volume and still share one entry, so the volume is no part of
        // what identifies a cached effect.
        EXPECT_EQ(audio.cachedEffectCount(), 1u) << "a file is decoded once";
        audio.playEffect("sfx/missing.wav", 1.0f);
        audio.playEffect("sfx/missing.wav", 1.0f);
        // `lines` has not been cleared since the start, so this also shows that the good effect
        // logged nothing.
        EXPECT_EQ(lines.size(), 1u) << "a missing file is logged once";
        audio.playMusic("sfx/bg.wav", true, 0.8f);
        EXPECT_TRUE(audio.hasMusic());
        audio.pauseMusic();
        audio.resumeMusic();
        audio.setMusicVolume(0.2f);
        audio.stopMusic();
        EXPECT_FALSE(audio.hasMusic());
        // There is no such file. A track that cannot be loaded has to leave the backend without
        // music, the same state as after stopMusic.
        audio.playMusic("sfx/none.mp3", true, 1.0f);
        EXPECT_FALSE(audio.hasMusic());
        audio.stopEffects();
    }
    stage::setLogSink(std::move(previous));
}

// Opened later (the game opens it after its first frame): until then nothing is opened,
// the music asked for and its volume are remembered and effects are dropped; once opened,
// the remembered music plays at its volume.
TEST(SdlAudioBackendTest, OpenedLaterItRemembersTheMusicUntilTheDeviceIsOpen) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    sdltest::TempAssets assets;
    writeWav(assets.root() / "click.wav", 2205);
    writeWav(assets.root() / "bg.wav", 22050);
    stage::SdlAudioBackend audio(stage::SdlAudioBackend::OpenDevice::Later);
    EXPECT_FALSE(audio.isOpen()) << "nothing is opened before startOpening";
    audio.playEffect("click.wav", 1.0f);
    audio.playMusic("bg.wav", true, 1.0f);
    // Comes after playMusic, so the remembered volume has to be this 0.5 and not the 1.0 the track
    // was asked for with.
    audio.setMusicVolume(0.5f);
    EXPECT_FALSE(audio.hasMusic());
    EXPECT_EQ(audio.cachedEffectCount(), 0u) << "an effect before the device is dropped";
    audio.startOpening();
    audio.startOpening();  // once only
    // Asked straight after startOpening, with no frame or wait between, so isOpen must already
    // give the final answer here.
    ASSERT_TRUE(audio.isOpen());
    EXPECT_TRUE(audio.hasMusic()) << "the remembered music starts once the device is open";
    // Passing -1 reads the mixer's volume without changing it. SDL_mixer's range is 0 to 128, so
    // half is 64.
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    audio.playEffect("click.wav", 1.0f);
    EXPECT_EQ(audio.cachedEffectCount(), 1u);
}

// The backend is destroyed with no device opened and a track still remembered, so its destructor
// must cope with having nothing to close.
TEST(SdlAudioBackendTest, OpenedLaterAndNeverStartedItClosesNothing) {
    stage::SdlAudioBackend audio(stage::SdlAudioBackend::OpenDevice::Later);
    audio.playMusic("bg.wav", true, 1.0f);
    EXPECT_FALSE(audio.isOpen());
    EXPECT_FALSE(audio.hasMusic());
}

TEST(SdlAudioBackendTest, VolumesReachTheMixerWithinItsRange) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    sdltest::TempAssets assets;
    writeWav(assets.root() / "bg.wav", 22050);
    stage::SdlAudioBackend audio;
    ASSERT_TRUE(audio.isOpen());
    // A volume as the game gives it, and the SDL_mixer volume it must become.
    struct Case {
        float volume;
        int mixer;
    };
    // The last two cases lie outside 0..1 and are clamped, -1 to 0 and 7 to 128, instead of being
    // scaled.
    const Case cases[] = {{0.0f, 0}, {0.5f, MIX_MAX_VOLUME / 2}, {1.0f, MIX_MAX_VOLUME}, {-1.0f, 0}, {7.0f, MIX_MAX_VOLUME}};
    for (const Case& c : cases) {
        // The volume reaches the mixer by two routes, with the start of a track and by a later
        // change, and both must convert it alike.
        audio.playMusic("bg.wav", true, c.volume);
        EXPECT_EQ(Mix_VolumeMusic(-1), c.mixer) << "music started at " << c.volume;
        audio.setMusicVolume(c.volume);
        EXPECT_EQ(Mix_VolumeMusic(-1), c.mixer) << "music set to " << c.volume;
        audio.setEffectsVolume(c.volume);
        // Reads channel 0 as a sample of the effect channels; -1 again only queries.
        EXPECT_EQ(Mix_Volume(0, -1), c.mixer) << "effects set to " << c.volume;
    }
}

TEST(SdlAudioBackendTest, WithoutADeviceEveryCallDoesNothing) {
    const char* was = std::getenv("SDL_AUDIODRIVER");
    // Copied before setenv runs, since changing the environment may invalidate the pointer from
    // getenv.
    const std::string previousDriver = was ? was : "";
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    sdltest::TempAssets assets;
    // The file exists and is valid, so the missing device is the only thing that can keep it from
    // playing.
    writeWav(assets.root() / "click.wav", 2205);
    std::vector<std::string> lines;
    stage::LogSink previous = stage::setLogSink(
        [&lines](stage::LogPriority, const std::string&, const std::string& line) { lines.push_back(line); });
    {
        stage::SdlAudioBackend audio;
        EXPECT_FALSE(audio.isOpen());
        // The failed opening in the constructor accounts for this one line. The calls that follow
        // must not add to it, or a machine without sound would fill the log.
        EXPECT_EQ(lines.size(), 1u) << "said once";
        audio.playEffect("click.wav", 1.0f);
        audio.setEffectsVolume(0.5f);
        audio.stopEffects();
        audio.playMusic("click.wav", true, 1.0f);
        audio.pauseMusic();
        audio.resumeMusic();
        audio.setMusicVolume(0.3f);
        audio.stopMusic();
        EXPECT_EQ(audio.cachedEffectCount(), 0u);
        EXPECT_FALSE(audio.hasMusic());
        EXPECT_EQ(lines.size(), 1u) << "and nothing more";
    }
    stage::setLogSink(std::move(previous));
    ::setenv("SDL_AUDIODRIVER", previousDriver.empty() ? "dummy" : previousDriver.c_str(), 1);
}

}  // namespace
