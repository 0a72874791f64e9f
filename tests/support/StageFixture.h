#pragma once
// A fresh Stage with a headless window of the design size for each test, and the engine
// services emptied afterwards so tests do not see each other's nodes. The Stage checks
// every frame it does not draw against a fresh draw pass, so a change that forgot to ask
// for a redraw fails whichever test made it.

#include <gtest/gtest.h>

#include "stage/scene/Stage.h"
#include "stage/headless/HeadlessBackend.h"

class StageTest : public ::testing::Test {
protected:
    void SetUp() override {
        stage::Stage::instance().reset();
        stage::Stage::instance().setRedrawCheck(true);
    }
    void TearDown() override {
        EXPECT_EQ(stage::Stage::instance().getStaleFrameCount(), 0u)
            << "a frame showed a change that asked for no redraw (see the error log line)";
        stage::Stage::instance().reset();
        stage::Stage::instance().setRedrawCheck(false);
    }

    static constexpr float kFrame = 1.0f / 60.0f;
    stage::HeadlessBackend backend;
};
