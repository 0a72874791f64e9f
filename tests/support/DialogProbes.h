#pragma once
// Probes for dialog tests: a parent layer that counts the back keys and touches reaching
// it, a touch probe that sees every touch nobody swallowed, and a listener that records
// what it is told and in which state the parent was at that moment.

#include <cstdint>
#include <vector>

#include "common/DialogListener.h"
#include "common/ZQBaseDialog.h"
#include "stage/input/TouchHandler.h"
#include "stage/scene/Layer.h"
#include "stage/scene/Stage.h"

// The layer dialogs are shown on.
class ProbeLayer : public stage::Layer {
public:
    static ProbeLayer* create() {
        stage::Ref<ProbeLayer> layer = stage::adopt(new ProbeLayer());
        if (!layer->init()) return nullptr;
        layer->setTouchEnabled(true);
        layer->setBackKeyEnabled(true);
        return layer.autorelease();
    }
    void keyBackClicked() override { ++backKeys; }
    void onTouchesBegan(const std::vector<stage::Touch>& touches) override {
        this->touches += static_cast<int>(touches.size());
    }
    int backKeys = 0;
    int touches = 0;

protected:
    ProbeLayer() = default;
};

// Registered last at the lowest priority, without swallowing: it sees what got through.
class TouchProbe : public stage::TouchHandler {
public:
    bool onTouchBegan(const stage::Touch&) override {
        ++began;
        return false;
    }
    int began = 0;
};

class RecordingListener : public zq::DialogListener {
public:
    struct Told {
        zq::ZQBaseDialog* dialog;
        int code;
        bool removed;        // the dialog had left its parent
        bool parentTouch;    // the parent's switches at that moment
        bool parentBackKey;
        std::uint64_t frame;
    };
    explicit RecordingListener(stage::Layer* parent = nullptr) : parent_(parent) {}
    void onDismiss(zq::ZQBaseDialog* dialog, int code) override {
        told.push_back({dialog, code, dialog->getParent() == nullptr, parent_ && parent_->isTouchEnabled(),
                        parent_ && parent_->isBackKeyEnabled(), stage::Stage::instance().getFrameCount()});
    }
    std::vector<Told> told;

private:
    stage::Layer* parent_;
};
