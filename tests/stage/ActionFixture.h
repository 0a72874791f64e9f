#pragma once
// A running scene with one node on it, for tests of the action kinds; frames are stepped
// through the headless backend, so actions run exactly as in the game's main loop.

#include <gtest/gtest.h>

#include "StageFixture.h"
#include "stage/scene/Node.h"
#include "stage/base/Ref.h"
#include "stage/scene/Scene.h"

class ActionTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        scene = stage::Scene::create();
        stage::Stage::instance().runWithScene(scene.get());
        node = stage::Node::create();
        scene->addChild(node.get());
    }
    void TearDown() override {
        node = nullptr;
        scene = nullptr;
        StageTest::TearDown();
    }

    void frames(int count, float dt = kFrame) { backend.steps(count, dt); }
    void frame(float dt = kFrame) { backend.step(dt); }

    stage::Ref<stage::Scene> scene;
    stage::Ref<stage::Node> node;
};
