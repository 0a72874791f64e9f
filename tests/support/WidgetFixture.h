/*
 * Gives each widget test a started scene that has already run one frame. The base fixture resets
 * the stage first, then the asset root and log sink are set, so loading and logging during the
 * scene's start already use them. Tests advance time through frame and frames, and read what was
 * logged from logLines.
 */
#pragma once
// A running scene on the headless backend for widget tests, with the asset root at the
// engine's test fixtures (tests/stage/fixtures: fonts/tiny.fnt) and solid textures made on demand.

#include <filesystem>
#include <string>
#include <vector>

#include "SolidTexture.h"
#include "StageFixture.h"
#include "stage/base/FileUtils.h"
#include "stage/render/Image.h"
#include "stage/base/Log.h"
#include "stage/scene/NineSlice.h"
#include "stage/scene/Scene.h"
#include "stage/render/TextureCache.h"

class WidgetTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        stage::FileUtils::setAssetRoot((std::filesystem::path(__FILE__).parent_path().parent_path() / "stage" / "fixtures").string());
        previous_ = stage::setLogSink(
            [this](stage::LogPriority, const std::string&, const std::string& line) { logLines.push_back(line); });
        scene = stage::Scene::create();
        stage::Stage::instance().runWithScene(scene.get());
        frame();
    }
    void TearDown() override {
        scene = nullptr;
        StageTest::TearDown();
        // The sink captures this, so it has to go before the fixture does. Putting it back after
        // the stage reset keeps lines logged during that reset in logLines.
        stage::setLogSink(std::move(previous_));
        stage::FileUtils::setAssetRoot("");
    }
    void frame(float dt = kFrame) { backend.step(dt); }
    void frames(int n, float dt = kFrame) { backend.steps(n, dt); }

    static stage::Texture* solid(const std::string& key, int w, int h) { return solidTexture(key, w, h); }
    static stage::NineSlice* slice(const std::string& key, int w, int h) {
        // The stretchable centre is the middle third each way: 30 by 12 gives Rect(10, 4, 10, 4).
        return stage::NineSlice::createWithTexture(solid(key, w, h), stage::Rect(w / 3.0f, h / 3.0f, w / 3.0f, h / 3.0f));
    }

    stage::Ref<stage::Scene> scene;
    std::vector<std::string> logLines;

private:
    stage::LogSink previous_;
};
