#pragma once
// A fresh Stage with a headless window of the design size for each test, and the engine
// services emptied afterwards so tests do not see each other's nodes.

#include <gtest/gtest.h>

#include "stage/scene/Stage.h"
#include "stage/headless/HeadlessBackend.h"

class StageTest : public ::testing::Test {
protected:
    void SetUp() override { stage::Stage::instance().reset(); }
    void TearDown() override { stage::Stage::instance().reset(); }

    static constexpr float kFrame = 1.0f / 60.0f;
    stage::HeadlessBackend backend;
};
