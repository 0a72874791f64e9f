#pragma once
// The framework's base for a game's main menu layer. It keeps the host told whether the
// menu is on screen, so that the host shows its shelf panel over the menu and hides it
// elsewhere, and ends the application on the back key. A derived menu switches the shelf
// on (setShelfEnabled) while it builds itself and may replace the back-key handler.
//
// Host calls, when the shelf is enabled: once the transition into the menu has finished,
// setShelfOpenOnStart(shelfOpenOnStart), setMenuSceneOpened(true) and showShelf(); when the
// transition out starts, and again when the layer leaves the screen, setMenuSceneOpened(false)
// and hideShelf(), so leaving sends both twice. A menu that already holds a dialog when its
// transition finishes leaves the shelf hidden; the last dialog to go shows it.
//
// Main thread only.

#include "stage/scene/Layer.h"

namespace stage {
class Scene;
}

namespace zq {

class BaseMenuScene : public stage::Layer {
public:
    // Null when the build step fails.
    static BaseMenuScene* create();
    // A new scene holding a new menu layer from create().
    static stage::Scene* scene();
    bool init() override;

    void setShelfEnabled(bool enabled) { shelfEnabled_ = enabled; }
    bool isShelfEnabled() const { return shelfEnabled_; }
    void setShelfOpenOnStart(bool open) { shelfOpenOnStart_ = open; }
    bool isShelfOpenOnStart() const { return shelfOpenOnStart_; }
    // The shelf belongs on screen now: it is enabled and the menu has fully come on screen
    // and not begun to leave.
    bool wantsShelf() const { return shelfEnabled_ && settled_ && isRunning(); }

    void keyBackClicked() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;

protected:
    BaseMenuScene() = default;

private:
    void tellHostLeaving();

    bool shelfEnabled_ = false;
    bool shelfOpenOnStart_ = true;
    bool settled_ = false;  // between the end of the transition in and the start of leaving
};

}  // namespace zq
