#pragma once
// "Skip to next hand": once the hand goes on without the human (it folded or sits out),
// a button and the key S play the rest of it at once. The session's computer seats stop
// waiting out their think time and the scene's announcements of the hand take their
// shortest pace; the next hand comes at its normal pace. The button goes when it is used
// and at the next deal. A part of the table scene: it adds its button to the scene (the
// scene graph owns it) and keeps a borrowed pointer to it.
//
// Main thread only.

#include "stage/input/KeyDispatcher.h"

class GameScene;

namespace stage {
class ControlButton;
class Node;
}  // namespace stage

namespace poker {

class HandAnnouncements;

class SkipHandButton {
public:
    // Both are borrowed and outlive this part (they are the scene and its part).
    SkipHandButton(GameScene& table, HandAnnouncements& announcements) : table_(table), announcements_(announcements) {}

    // The hidden button, over the others. False when it could not be built.
    bool layOut();
    // Each frame: shows the button once the session says the hand may be skipped.
    void update();
    // A new hand is dealt: the button goes.
    void handStarting();
    // The skip, by the button or the key; false when it is not offered.
    bool press();
    // The key S while the button shows.
    bool onKey(stage::Key key);

    bool isShown() const { return shown_; }
    stage::ControlButton* button() const { return button_; }

private:
    void show(bool shown);

    GameScene& table_;
    HandAnnouncements& announcements_;
    stage::ControlButton* button_ = nullptr;
    bool shown_ = false;
    bool usedThisHand_ = false;
};

}  // namespace poker
