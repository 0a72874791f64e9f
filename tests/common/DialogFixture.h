#pragma once
// A running scene with a probing parent layer (DialogProbes.h), a touch probe under
// everything, a recording host for the shelf calls and plain boxes to show.

#include <cstdint>
#include <vector>

#include "DialogProbes.h"
#include "RecordingHost.h"
#include "WidgetFixture.h"
#include "common/DialogListener.h"
#include "common/ZQBaseDialog.h"
#include "stage/input/TouchDispatcher.h"
#include "stage/scene/Layer.h"
#include "stage/scene/Sprite.h"

class DialogTest : public WidgetTest {
protected:
    static constexpr stage::Size kBox{300.0f, 200.0f};
    // Far past every show and dismiss animation.
    static constexpr int kSettle = 60;

    void SetUp() override {
        WidgetTest::SetUp();
        parent = ProbeLayer::create();
        scene->addChild(parent.get());
        stage::TouchDispatcher::shared().addTargetedHandler(&probe, 1000, false);
        frame();
        host->clear();
    }
    void TearDown() override {
        stage::TouchDispatcher::shared().removeHandler(&probe);
        parent = nullptr;
        WidgetTest::TearDown();
    }
    stage::Sprite* box(const std::string& key = "box") {
        return stage::Sprite::createWithTexture(solid(key, static_cast<int>(kBox.width), static_cast<int>(kBox.height)));
    }
    zq::ZQBaseDialog* dialogOn(stage::Layer* on, zq::ZQBaseDialog::Transition t = zq::ZQBaseDialog::TransitionScale) {
        return zq::ZQBaseDialog::create(on, box(), t);
    }

    stage::Ref<ProbeLayer> parent;
    TouchProbe probe;
    RecordingHost::Installed host;
    static constexpr stage::Vec2 kCentre{512.0f, 300.0f};
    static constexpr stage::Vec2 kOutside{40.0f, 40.0f};
};
