#pragma once
// A full-screen node that receives input while it is on screen: touches when its touch
// switch is on, the back key when its back-key switch is on. By default a layer hears
// touches all at once as a multi-touch handler (onTouchesBegan and the rest); in the
// one-by-one mode it is a targeted handler that claims the touches its onTouchBegan
// accepts and swallows them (a TouchRegistration keeps that registration).
// Both switches are virtual so that a screen can extend them to its controls.

#include "stage/input/BackKeyDispatcher.h"
#include "stage/input/TouchHandler.h"
#include "stage/input/TouchRegistration.h"
#include "stage/scene/Node.h"

namespace stage {

class Layer : public Node, public TouchHandler, public MultiTouchHandler, public BackKeyHandler {
public:
    enum class TouchMode { AllAtOnce, OneByOne };

    static Layer* create();
    bool init() override;

    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    virtual void setBackKeyEnabled(bool enabled);
    bool isBackKeyEnabled() const { return backKeyEnabled_; }

    // Either mode, at the layer's priority (lower served first; 0 unless set). A change
    // while the layer is registered takes effect at once.
    void setTouchMode(TouchMode mode);
    TouchMode getTouchMode() const { return touchMode_; }
    void setTouchPriority(int priority);
    int getTouchPriority() const { return touchPriority_; }

    bool onTouchBegan(const Touch& touch) override;
    void keyBackClicked() override;

    void onEnter() override;
    void onExit() override;

protected:
    Layer() = default;
    ~Layer() override;

private:
    // Registers this layer with the touch dispatcher in its mode (on entering the screen,
    // and when touches are switched on while on screen); removes every registration.
    void registerWithTouchDispatcher();
    void unregisterFromTouchDispatcher();

    bool isTouchRegistrationWanted() const { return touchEnabled_ && isRunning(); }

    bool touchEnabled_ = false;
    bool backKeyEnabled_ = false;
    TouchMode touchMode_ = TouchMode::AllAtOnce;
    int touchPriority_ = 0;
    TouchRegistration targeted_{this, 0, /*swallows=*/true};
};

}  // namespace stage
