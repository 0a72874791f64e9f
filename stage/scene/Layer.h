#pragma once
// A full-screen node that receives input while it is on screen: touches when its touch
// switch is on, the back key when its back-key switch is on. By default a layer hears
// touches as a multi-touch handler at priority 0 (onTouchesBegan and the rest);
// a subclass that wants to claim single touches overrides registerWithTouchDispatcher to
// register as a targeted handler and answers onTouchBegan.
// Both switches are virtual so that a screen can extend them to its controls.

#include "stage/input/BackKeyDispatcher.h"
#include "stage/scene/Node.h"
#include "stage/input/TouchHandler.h"

namespace stage {

class Layer : public Node, public TouchHandler, public MultiTouchHandler, public BackKeyHandler {
public:
    static Layer* create();
    bool init() override;

    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    virtual void setBackKeyEnabled(bool enabled);
    bool isBackKeyEnabled() const { return backKeyEnabled_; }

    // Registers this layer with the touch dispatcher (called on entering the screen and
    // when touches are switched on while on screen).
    virtual void registerWithTouchDispatcher();
    // Removes every touch registration of this layer.
    void unregisterFromTouchDispatcher();

    bool onTouchBegan(const Touch& touch) override;
    void keyBackClicked() override;

    void onEnter() override;
    void onExit() override;

protected:
    Layer() = default;
    ~Layer() override;

private:
    bool touchEnabled_ = false;
    bool backKeyEnabled_ = false;
};

}  // namespace stage
