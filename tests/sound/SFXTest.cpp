/*
 * Checks that game sounds obey the player's switches and a silent table, and that background music
 * fades over two seconds. SFX calls pass through the settings and the shared audio service to a
 * recording backend, whose exact list of calls is compared. A fade moves only when the scheduler
 * or the stage is stepped, and its steps then send volume calls. The ramp, the audio service and
 * the SFX flags are shared by the whole process, so the fixture settles them before it installs
 * the recorder. Tests often clear the recorder after their preparations, so that only the calls
 * under test remain.
 */
#include "sound/SFX.h"

#include "sound/CrossfadeBg.h"
#include "profile/Settings.h"
#include "stage/services/Audio.h"
#include "stage/base/Scheduler.h"
#include "stage/headless/HeadlessBackend.h"
#include "stage/scene/Stage.h"
#include "stage/headless/HeadlessAudioBackend.h"
#include "profile/GameStore.h"
#include "stage/headless/ScopedDataDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using Kind = stage::AudioCall::Kind;
using stage::AudioCall;

// Calls are compared as whole values, so fields that a kind of call does not use must hold the
// same defaults here as in the recorder.
AudioCall volumeCall(float v) { return AudioCall{Kind::SetMusicVolume, "", false, v}; }
const AudioCall PAUSE{Kind::PauseMusic, "", false, 0.0f};
const AudioCall RESUME{Kind::ResumeMusic, "", false, 0.0f};
const AudioCall PLAY_MUSIC{Kind::PlayMusic, "sfx/bg.mp3", true, 1.0f};

// A fresh installation (sound and music on), music stopped at full volume, no ramp
// running, and a recording backend installed for the test.
class SFXTest : public ::testing::Test {
protected:
    void SetUp() override {
        stage::Audio& audio = stage::Audio::shared();
        // Taken out first, so the clean-up below reaches no backend and is not recorded.
        audio.setBackend(nullptr);
        // Earlier tests of this process may have left a ramp or music behind.
        SFX::crossfade->fadeIn();
        // Stepping the fade-in by its full length at once leaves the volume at 1, whatever ramp
        // was running before.
        SFX::crossfade->update(CrossfadeBg::RAMP_SECONDS);
        audio.stopMusic();
        // The line above stops the audio service directly and bypasses SFX, so its own flag is
        // reset by hand.
        SFX::playingBg = false;
        SFX::setTableSilent(false);
        auto backend = std::make_unique<stage::HeadlessAudioBackend>();
        // The plain pointer is taken before ownership moves to the audio service. It is good until
        // TearDown removes the backend.
        sound = backend.get();
        audio.setBackend(std::move(backend));
    }
    void TearDown() override {
        stage::Audio::shared().setBackend(nullptr);
        SFX::setTableSilent(false);
    }

    // One engine frame of the scheduler, where the ramp is registered.
    static void frame(float dt) { stage::Scheduler::shared().update(dt); }

    // A member, so it is in place before SetUp runs and still there after TearDown; the settings a
    // test changes stay in its own directory.
    stage::ScopedDataDir dataDir{poker::GameStore::kAppName};
    stage::HeadlessAudioBackend* sound = nullptr;  // owned by the audio service
};

TEST_F(SFXTest, MusicStartsLoopedWhenSwitchedOn) {
    SFX::playBg();
    EXPECT_EQ(sound->calls(), std::vector<AudioCall>{PLAY_MUSIC});
    EXPECT_TRUE(SFX::playingBg);
}

TEST_F(SFXTest, MusicSwitchedOffStartsNothing) {
    Settings::setMusic(false);
    SFX::playBg();
    // Resuming must not become a way round the switch: nothing is sent, and the flag stays false.
    SFX::resumeBg();
    EXPECT_TRUE(sound->calls().empty());
    EXPECT_FALSE(SFX::playingBg);
}

TEST_F(SFXTest, PauseIgnoresTheSwitchResumeObeysIt) {
    SFX::playBg();
    sound->clear();
    Settings::setMusic(false);
    SFX::pauseBg();
    SFX::resumeBg();
    // The pause went through with the switch off, as it must for music already playing; the resume
    // was dropped.
    EXPECT_EQ(sound->calls(), std::vector<AudioCall>{PAUSE});

    // Turning the switch on sends nothing by itself; the second RESUME below comes from the
    // explicit call.
    Settings::setMusic(true);
    SFX::resumeBg();
    EXPECT_EQ(sound->calls(), (std::vector<AudioCall>{PAUSE, RESUME}));
}

// An effect's function, the file it must play, and whether a silent table mutes it.
struct Effect {
    const char* name;
    void (*play)();
    const char* path;
    bool silentAtASilentTable;
};

// Only the click and the menu bonus are still heard at a silent table.
const Effect EFFECTS[] = {
    {"deal", SFX::playDeal, "sfx/deal.wav", true},
    {"click", SFX::playClick, "sfx/click.wav", false},
    {"timer", SFX::playTimer, "sfx/timer_tick.wav", true},
    {"win", SFX::playWin, "sfx/win.wav", true},
    {"new level", SFX::playNewLevel, "sfx/win 2.wav", true},
    {"all in", SFX::playAllIn, "sfx/all_in.wav", true},
    {"bet", SFX::playBet, "sfx/raise_bet.mp3", true},
    {"fold", SFX::playFold, "sfx/fold.wav", true},
    {"raise", SFX::playRaise, "sfx/raise_more.wav", true},
    {"warning", SFX::playWarning, "sfx/warning.wav", true},
    {"menu bonus", SFX::playMenuBonus, "sfx/coinshake.mp3", false},
};

// Every named effect under each combination of the effects switch and the table's silence.
TEST_F(SFXTest, EffectsObeyTheSwitchAndTheTableSilence) {
    for (const bool effectsOn : {true, false}) {
        for (const bool silent : {false, true}) {
            Settings::setSFX(effectsOn);
            SFX::setTableSilent(silent);
            ASSERT_EQ(SFX::isTableSilent(), silent);
            for (const auto& e : EFFECTS) {
                sound->clear();
                e.play();
                // The switch outranks the table: when it is off nothing sounds. With it on and the
                // table silent, just two of the eleven effects remain.
                const bool sounds = effectsOn && !(silent && e.silentAtASilentTable);
                // A muted effect is expected to make no call at all, not a call at volume 0.
                const std::vector<AudioCall> expected =
                    sounds ? std::vector<AudioCall>{{Kind::PlayEffect, e.path, false, 1.0f}} : std::vector<AudioCall>{};
                EXPECT_EQ(sound->calls(), expected)
                    << e.name << " effects " << effectsOn << " table silent " << silent;
            }
        }
    }
}

TEST_F(SFXTest, PlayGoesThroughTheEffectsSwitch) {
    SFX::play("sfx/anything.wav");
    Settings::setSFX(false);
    SFX::play("sfx/other.wav");
    EXPECT_EQ(sound->effectsPlayed(), std::vector<std::string>{"sfx/anything.wav"});
}

TEST_F(SFXTest, TheRampIsRegisteredWithTheSchedulerUnpaused) {
    ASSERT_NE(SFX::crossfade, nullptr);
    // Clears other registrations, so the count of 1 below can only be the ramp.
    stage::Stage::instance().reset();
    SFX::fadeOutBg();
    EXPECT_TRUE(stage::Scheduler::shared().isUpdateScheduled(SFX::crossfade));
    EXPECT_FALSE(stage::Scheduler::shared().isTargetPaused(SFX::crossfade));
    SFX::fadeInBg();
    EXPECT_EQ(stage::Scheduler::shared().workCount(), 1u) << "a second ramp request registers nothing more";
}

// Stage::reset() drops every registration, also in the middle of a ramp; the next fade
// must still run to its end in the engine's frames and pause the music.
TEST_F(SFXTest, AFadeAfterAStageResetStillEndsAndPauses) {
    stage::HeadlessBackend window;
    stage::Stage& engine = stage::Stage::instance();
    SFX::playBg();
    SFX::fadeOutBg();
    engine.advance(0.5f);
    // Cuts the first fade at 0.5 s, when the ramp still believes it is running but the scheduler
    // no longer knows it.
    engine.reset();
    // The first pass starts from that interrupted ramp; the second resets again after a fade has
    // finished.
    for (const bool midRamp : {true, false}) {
        if (!midRamp) engine.reset();
        sound->clear();
        SFX::fadeOutBg();
        // The volume is 1 - elapsed / 2, so half-second steps give 0.75, 0.5, 0.25 and 0. The
        // fifth step brings the pause, after silence has been reached.
        for (int i = 0; i < 5; ++i) engine.advance(0.5f);
        EXPECT_EQ(sound->calls(), (std::vector<AudioCall>{volumeCall(0.75f), volumeCall(0.5f), volumeCall(0.25f),
                                                          volumeCall(0.0f), PAUSE}))
            << (midRamp ? "reset during a ramp" : "reset while idle");
        EXPECT_EQ(stage::Audio::shared().musicState(), stage::Audio::MusicState::Paused);
        // Sets the music going again, so the fade of the second pass has something to pause.
        SFX::resumeBg();
    }
    engine.reset();
}

TEST_F(SFXTest, FadeOutFallsOverTwoSecondsAndPauses) {
    SFX::playBg();
    sound->clear();
    SFX::fadeOutBg();
    for (int i = 0; i < 5; ++i) frame(0.5f);
    EXPECT_EQ(sound->calls(),
              (std::vector<AudioCall>{volumeCall(0.75f), volumeCall(0.5f), volumeCall(0.25f), volumeCall(0.0f), PAUSE}));
    EXPECT_FALSE(SFX::crossfade->isActive());
    EXPECT_EQ(stage::Audio::shared().musicState(), stage::Audio::MusicState::Paused);
}

TEST_F(SFXTest, FadeInResumesAndRisesOverTwoSeconds) {
    SFX::playBg();
    // The pause is what makes the fade-in send RESUME; music that is already playing gets none.
    SFX::pauseBg();
    sound->clear();
    SFX::fadeInBg();
    // The volume reaches 1 on the fourth step. The fifth sends nothing, since a rising ramp has no
    // closing call.
    for (int i = 0; i < 5; ++i) frame(0.5f);
    EXPECT_EQ(sound->calls(), (std::vector<AudioCall>{RESUME, volumeCall(0.25f), volumeCall(0.5f), volumeCall(0.75f),
                                                      volumeCall(1.0f)}));
    EXPECT_FALSE(SFX::crossfade->isActive());
}

TEST_F(SFXTest, FadeInWithMusicOffOnlyRampsTheVolume) {
    Settings::setMusic(false);
    SFX::fadeInBg();
    for (int i = 0; i < 3; ++i) frame(1.0f);
    // Without a RESUME, the two one-second steps give 0.5 and 1, and the third frame adds nothing.
    EXPECT_EQ(sound->calls(), (std::vector<AudioCall>{volumeCall(0.5f), volumeCall(1.0f)}));
    EXPECT_FALSE(SFX::playingBg);
}

TEST_F(SFXTest, AHugeFrameEndsTheRampClamped) {
    SFX::playBg();
    // Elapsed time far beyond the ramp, even infinite, must end at exactly 0 or 1 and not
    // overshoot or become NaN. The second frame shows that nothing is sent twice.
    for (const float dt : {1e9f, std::numeric_limits<float>::infinity()}) {
        sound->clear();
        SFX::fadeOutBg();
        frame(dt);
        frame(dt);
        EXPECT_EQ(sound->calls(), (std::vector<AudioCall>{volumeCall(0.0f), PAUSE})) << dt;
        EXPECT_FALSE(SFX::crossfade->isActive());

        sound->clear();
        SFX::fadeInBg();
        frame(dt);
        frame(dt);
        EXPECT_EQ(sound->calls(), (std::vector<AudioCall>{RESUME, volumeCall(1.0f)})) << dt;
        EXPECT_FALSE(SFX::crossfade->isActive());
    }
}

// A fade-in within two seconds of a fade-out restarts from silence at once and rises
// for the full two seconds.
TEST_F(SFXTest, FadeInRightAfterFadeOutRestartsFromZero) {
    SFX::playBg();
    SFX::fadeOutBg();
    frame(0.5f);
    ASSERT_FLOAT_EQ(stage::Audio::shared().musicVolume(), 0.75f);
    sound->clear();

    SFX::fadeInBg();
    constexpr float dt = 1.0f / 60.0f;
    std::vector<float> volumes;
    // The limit of 200 frames keeps the test from hanging if the ramp never ends.
    for (int i = 0; i < 200 && SFX::crossfade->isActive(); ++i) {
        frame(dt);
        volumes.push_back(stage::Audio::shared().musicVolume());
    }
    ASSERT_FALSE(volumes.empty());
    // The first frame gives 1/60 / 2, about 0.0083. Continuing from the 0.75 of the fade-out would
    // give a far larger value.
    EXPECT_NEAR(volumes.front(), dt / 2.0f, 1e-6f);
    // Strictly rising to the last entry, so a frame that repeated the final 1.0 would fail here.
    for (std::size_t i = 1; i < volumes.size(); ++i) EXPECT_GT(volumes[i], volumes[i - 1]) << i;
    EXPECT_EQ(volumes.back(), 1.0f);
    // Two seconds of 60 frames, give or take the float sum's last step.
    EXPECT_GE(volumes.size(), 120u);
    EXPECT_LE(volumes.size(), 121u);
    EXPECT_EQ(sound->count(Kind::PauseMusic), 0u);
    EXPECT_EQ(sound->count(Kind::ResumeMusic), 0u);  // it never got to pause
}

TEST_F(SFXTest, ARampRequestRestartsInItsOwnDirection) {
    SFX::fadeInBg();
    frame(1.0f);
    ASSERT_FLOAT_EQ(stage::Audio::shared().musicVolume(), 0.5f);
    SFX::fadeOutBg();
    EXPECT_FLOAT_EQ(SFX::crossfade->elapsedSeconds(), 0.0f);
    // Half a second into a fade-out is 0.75, louder than the 0.5 just before: the new ramp starts
    // from full volume and not from the current one.
    frame(0.5f);
    EXPECT_FLOAT_EQ(stage::Audio::shared().musicVolume(), 0.75f);
}

// Sent to the background after a finished fade-out and brought back: the music resumes,
// still at volume 0, until the next fade-in.
TEST_F(SFXTest, ResumeAfterAFinishedFadeOutStaysSilent) {
    SFX::playBg();
    SFX::fadeOutBg();
    // This single frame overshoots the ramp and must both silence and pause the music, because the
    // pauseBg below is expected to find it paused already and send nothing.
    frame(3.0f);
    sound->clear();
    SFX::pauseBg();
    SFX::resumeBg();
    // There is no volume call beside the RESUME, which is why the music plays on at 0.
    EXPECT_EQ(sound->calls(), std::vector<AudioCall>{RESUME});
    EXPECT_TRUE(stage::Audio::shared().isMusicPlaying());
    EXPECT_EQ(stage::Audio::shared().musicVolume(), 0.0f);
    frame(1.0f);
    EXPECT_EQ(sound->calls().size(), 1u);  // the idle ramp does nothing
}

}  // namespace
