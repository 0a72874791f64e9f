#pragma once
// A running scene on the headless backend with the asset root at the game's generated
// assets (tools/assetgen), for widgets that load the real pictures and fonts. Effects are
// recorded by a headless audio backend, the store is fresh for each test, no-human mode
// is off, and the engine's log lines are collected.
//
// The suite that includes it defines NINESEATS_ASSET_DIR and depends on the `assets`
// target (see tests/CMakeLists.txt).

#include <memory>
#include <string>
#include <vector>

#include "StageFixture.h"
#include "engine/GameGlobals.h"
#include "stage/base/FileUtils.h"
#include "stage/base/Log.h"
#include "stage/headless/HeadlessAudioBackend.h"
#include "stage/headless/ScopedDataDir.h"
#include "stage/scene/Scene.h"
#include "stage/services/Audio.h"

#ifndef NINESEATS_ASSET_DIR
#error "GameAssetsTest needs NINESEATS_ASSET_DIR (the generated asset folder)"
#endif

class GameAssetsTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        stage::FileUtils::setAssetRoot(NINESEATS_ASSET_DIR);
        previous_ = stage::setLogSink(
            [this](stage::LogPriority, const std::string&, const std::string& line) { logLines.push_back(line); });
        poker::NO_HUMAN_MODE = false;
        auto audio = std::make_unique<stage::HeadlessAudioBackend>();
        sound = audio.get();
        stage::Audio::shared().setBackend(std::move(audio));
        scene = stage::Scene::create();
        stage::Stage::instance().runWithScene(scene.get());
        frame();
    }
    void TearDown() override {
        scene = nullptr;
        StageTest::TearDown();
        stage::Audio::shared().setBackend(nullptr);
        poker::NO_HUMAN_MODE = false;
        stage::setLogSink(std::move(previous_));
        stage::FileUtils::setAssetRoot("");
    }
    void frame(float dt = kFrame) { backend.step(dt); }
    void frames(int n, float dt = kFrame) { backend.steps(n, dt); }
    // Frames of kFrame until `seconds` have passed (rounded to whole frames).
    void run(float seconds) { frames(static_cast<int>(seconds / kFrame + 0.5f)); }

    stage::ScopedDataDir dataDir;
    stage::Ref<stage::Scene> scene;
    stage::HeadlessAudioBackend* sound = nullptr;  // owned by the audio service
    std::vector<std::string> logLines;

private:
    stage::LogSink previous_;
};
