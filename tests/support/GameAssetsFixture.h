#pragma once
// WidgetTest with the asset root at the game's generated assets (tools/assetgen), for
// widgets, dialogs and scenes built from the game's own pictures and fonts. Effects are
// recorded by a headless audio backend, the store is fresh for each test (the game's own
// store name, in a temporary folder), no-human mode and the table's silence are off, and
// the engine's log lines
// are collected (WidgetTest::logLines).
//
// The suite that includes it defines NINESEATS_ASSET_DIR and depends on the `assets`
// target (see tests/CMakeLists.txt).

#include <memory>

#include "WidgetFixture.h"
#include "engine/GameGlobals.h"
#include "profile/GameStore.h"
#include "sound/SFX.h"
#include "stage/base/FileUtils.h"
#include "stage/headless/HeadlessAudioBackend.h"
#include "stage/base/Scheduler.h"
#include "stage/headless/ScopedDataDir.h"
#include "stage/services/Audio.h"

#ifndef NINESEATS_ASSET_DIR
#error "GameAssetsTest needs NINESEATS_ASSET_DIR (the generated asset folder)"
#endif

class GameAssetsTest : public WidgetTest {
protected:
    void SetUp() override {
        poker::NO_HUMAN_MODE = false;
        SFX::setTableSilent(false);
        auto audio = std::make_unique<stage::HeadlessAudioBackend>();
        sound = audio.get();
        stage::Audio::shared().setBackend(std::move(audio));
        WidgetTest::SetUp();
        stage::FileUtils::setAssetRoot(NINESEATS_ASSET_DIR);
    }
    void TearDown() override {
        WidgetTest::TearDown();
        stage::Audio::shared().setBackend(nullptr);
        poker::NO_HUMAN_MODE = false;
        SFX::setTableSilent(false);
    }
    // Takes everything off the running scene and runs the scheduler for the frames that
    // free a table's game (its tick lets the queued answers go, which hold the game), even
    // after the stage has ended: call it before the stage is reset in tests that build
    // tables, with turns on the calling thread.
    void clearScreen() {
        if (stage::Scene* running = stage::Stage::instance().getRunningScene()) running->removeAllChildren();
        if (scene) scene->removeAllChildren();
        for (int i = 0; i < 3; ++i) stage::Scheduler::shared().update(kFrame);
    }
    // Frames of kFrame until `seconds` have passed (rounded to whole frames).
    void run(float seconds) { frames(static_cast<int>(seconds / kFrame + 0.5f)); }

    stage::ScopedDataDir dataDir{poker::GameStore::kAppName};
    stage::HeadlessAudioBackend* sound = nullptr;  // owned by the audio service
};
