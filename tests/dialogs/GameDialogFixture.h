#pragma once
// A running scene with the generated game assets, a probing parent layer (DialogProbes.h),
// a touch probe under everything, a recording audio backend for the click sound, and a
// test dialog that records what its handlers were told.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DialogProbes.h"
#include "RecordingHost.h"
#include "StageFixture.h"
#include "dialogs/BaseDialog.h"
#include "stage/base/FileUtils.h"
#include "stage/base/Log.h"
#include "stage/headless/HeadlessAudioBackend.h"
#include "stage/input/TouchDispatcher.h"
#include "stage/scene/Scene.h"
#include "stage/scene/Sprite.h"
#include "stage/services/Audio.h"
#include "stage/ui/ControlButton.h"
#include "stage/ui/MenuItemToggle.h"

// A game dialog with a "Yes" and a "No" button (codes 1 and 0) and a toggle, recording
// every button sender and the toggle's state as its handler saw it.
class RecordingDialog : public poker::BaseDialog {
public:
    static constexpr stage::Vec2 kNoAt{170.0f, 70.0f};
    static constexpr stage::Vec2 kYesAt{410.0f, 70.0f};
    static constexpr stage::Vec2 kToggleOffset{-200.0f, 0.0f};

    static RecordingDialog* create(stage::Layer* parent, poker::DialogSize size, bool alone = false) {
        stage::Ref<RecordingDialog> dialog = stage::adopt(new RecordingDialog());
        dialog->setShowOnlyIfAlone(alone);
        if (!dialog->initWithSize(parent, size)) return nullptr;
        dialog->no = dialog->createButton(kNoAt.x, kNoAt.y, "No", poker::dialog_layout::BUTTON_SCALE);
        dialog->yes = dialog->createButton(kYesAt.x, kYesAt.y, "Yes", poker::dialog_layout::BUTTON_SCALE);
        dialog->toggle = dialog->createToggle("Sound effects", false);
        dialog->createMenu({{dialog->toggle, kToggleOffset}});
        return dialog.autorelease();
    }
    void onButtonClicked(stage::Node* sender, stage::ControlEvent event) override {
        senders.push_back(sender);
        poker::BaseDialog::onButtonClicked(sender, event);
        if (sender == yes) dismiss(1);
        if (sender == no) dismiss(0);
    }
    void onMenuClicked(stage::MenuItem* sender) override {
        toggleStates.push_back(sender == toggle ? toggle->getSelectedIndex() : -1);
    }
    // Where a child of the background is on screen.
    stage::Vec2 onScreen(const stage::Node* child) const {
        return getBackground()->convertToWorldSpace(child->getPosition());
    }
    // Where the toggle's box is on screen.
    stage::Vec2 toggleOnScreen() const { return getBackground()->convertToWorldSpace(stage::Vec2(512.0f, 300.0f) + kToggleOffset); }

    stage::ControlButton* yes = nullptr;
    stage::ControlButton* no = nullptr;
    stage::MenuItemToggle* toggle = nullptr;
    std::vector<stage::Node*> senders;
    std::vector<int> toggleStates;

protected:
    RecordingDialog() = default;
};

class GameDialogTest : public StageTest {
protected:
    static constexpr int kSettle = 60;

    void SetUp() override {
        StageTest::SetUp();
        stage::FileUtils::setAssetRoot(NINESEATS_ASSET_DIR);
        previousSink = stage::setLogSink(
            [this](stage::LogPriority, const std::string&, const std::string& line) { logLines.push_back(line); });
        auto audio = std::make_unique<stage::HeadlessAudioBackend>();
        sound = audio.get();
        stage::Audio::shared().setBackend(std::move(audio));
        scene = stage::Scene::create();
        stage::Stage::instance().runWithScene(scene.get());
        parent = ProbeLayer::create();
        scene->addChild(parent.get());
        stage::TouchDispatcher::shared().addTargetedHandler(&probe, 1000, false);
        frame();
    }
    void TearDown() override {
        stage::TouchDispatcher::shared().removeHandler(&probe);
        parent = nullptr;
        scene = nullptr;
        StageTest::TearDown();
        stage::Audio::shared().setBackend(nullptr);
        stage::setLogSink(std::move(previousSink));
        stage::FileUtils::setAssetRoot("");
    }
    void frame() { backend.step(kFrame); }
    void frames(int n) { backend.steps(n, kFrame); }
    int clicks() const {
        int n = 0;
        for (const std::string& path : sound->effectsPlayed()) n += path == "sfx/click.wav" ? 1 : 0;
        return n;
    }

    stage::Ref<stage::Scene> scene;
    stage::Ref<ProbeLayer> parent;
    TouchProbe probe;
    RecordingHost::Installed host;
    stage::HeadlessAudioBackend* sound = nullptr;
    std::vector<std::string> logLines;
    stage::LogSink previousSink;
};
