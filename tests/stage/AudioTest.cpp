/*
 * Checks the audio service against a headless backend that records the calls it gets instead of
 * making sound. Recorded ties the two together, and the tests compare the recorded list with what
 * the service was asked. The service keeps the music state, path and volumes itself, so it can
 * drop calls that would change nothing and still answer when no backend is set.
 */
#include "stage/services/Audio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "stage/headless/HeadlessAudioBackend.h"

namespace {

using Kind = stage::AudioCall::Kind;

struct Recorded {
    stage::Audio audio;
    stage::HeadlessAudioBackend* sound = nullptr;  // owned by `audio`

    Recorded() {
        auto backend = std::make_unique<stage::HeadlessAudioBackend>();
        // The pointer has to be taken before the move, which leaves the unique_ptr empty.
        sound = backend.get();
        audio.setBackend(std::move(backend));
    }
};

TEST(Audio, EffectsPlayOnceAtTheEffectsVolume) {
    Recorded r;
    r.audio.playEffect("sfx/deal.wav");
    r.audio.setEffectsVolume(0.25f);
    r.audio.playEffect("sfx/win 2.wav");
    // The volume goes out twice: as a call of its own when set, and with the effect played after
    // it.
    const std::vector<stage::AudioCall> expected = {
        {Kind::PlayEffect, "sfx/deal.wav", false, 1.0f},
        {Kind::SetEffectsVolume, "", false, 0.25f},
        {Kind::PlayEffect, "sfx/win 2.wav", false, 0.25f},
    };
    EXPECT_EQ(r.sound->calls(), expected);
    EXPECT_EQ(r.sound->effectsPlayed(), (std::vector<std::string>{"sfx/deal.wav", "sfx/win 2.wav"}));
}

TEST(Audio, MusicLoopsPausesResumesAndStops) {
    Recorded r;
    r.audio.playMusic("sfx/bg.mp3");
    EXPECT_TRUE(r.audio.isMusicPlaying());
    EXPECT_EQ(r.audio.musicPath(), "sfx/bg.mp3");
    r.audio.pauseMusic();
    EXPECT_EQ(r.audio.musicState(), stage::Audio::MusicState::Paused);
    r.audio.resumeMusic();
    r.audio.stopMusic();
    EXPECT_EQ(r.audio.musicState(), stage::Audio::MusicState::Stopped);
    const std::vector<stage::AudioCall> expected = {
        {Kind::PlayMusic, "sfx/bg.mp3", true, 1.0f},
        {Kind::PauseMusic, "", false, 0.0f},
        {Kind::ResumeMusic, "", false, 0.0f},
        {Kind::StopMusic, "", false, 0.0f},
    };
    EXPECT_EQ(r.sound->calls(), expected);
}

// The list of calls, not the state, is checked: two pauses in a row must reach the backend as one.
TEST(Audio, PauseAndResumeOnlyActWhereTheyMeanSomething) {
    Recorded r;
    r.audio.resumeMusic();  // nothing started
    r.audio.pauseMusic();
    r.audio.stopMusic();
    EXPECT_TRUE(r.sound->calls().empty());

    r.audio.playMusic("sfx/bg.mp3");
    r.audio.resumeMusic();  // already playing
    r.audio.pauseMusic();
    r.audio.pauseMusic();   // already paused
    EXPECT_EQ(r.sound->count(Kind::ResumeMusic), 0u);
    EXPECT_EQ(r.sound->count(Kind::PauseMusic), 1u);
}

TEST(Audio, MusicVolumeIsClampedAndOutlivesPauseAndResume) {
    Recorded r;
    r.audio.playMusic("sfx/bg.mp3");
    // 1.5 is cut to 1 and -0.5 raised to 0; NaN, which a plain pair of comparisons could let
    // through, becomes 0 too.
    const float asked[] = {1.5f, -0.5f, NAN, 0.0f};
    const float applied[] = {1.0f, 0.0f, 0.0f, 0.0f};
    for (int i = 0; i < 4; ++i) {
        r.audio.setMusicVolume(asked[i]);
        EXPECT_EQ(r.audio.musicVolume(), applied[i]) << i;
        EXPECT_EQ(r.sound->calls().back(), (stage::AudioCall{Kind::SetMusicVolume, "", false, applied[i]})) << i;
    }
    r.audio.pauseMusic();
    r.audio.resumeMusic();
    EXPECT_EQ(r.audio.musicVolume(), 0.0f) << "a fade to 0 stays silent after resume";
    r.audio.playMusic("sfx/other.mp3", /*loop=*/false);
    // The volume belongs to the service, not the track, so the new music starts at the 0 set
    // before it.
    EXPECT_EQ(r.sound->calls().back(), (stage::AudioCall{Kind::PlayMusic, "sfx/other.mp3", false, 0.0f}));
}

TEST(Audio, WithoutABackendOnlyTheStateChanges) {
    stage::Audio audio;
    audio.playMusic("sfx/bg.mp3");
    audio.setMusicVolume(0.5f);
    audio.playEffect("sfx/click.wav");
    EXPECT_TRUE(audio.isMusicPlaying());
    EXPECT_EQ(audio.musicVolume(), 0.5f);
    EXPECT_EQ(audio.backend(), nullptr);
}

}  // namespace
