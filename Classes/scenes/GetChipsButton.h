#pragma once
// "Get chips": the way back to the table after the free-chips question was answered
// "Not now". It stays on the table, in the dialogs' button look, while the session says
// the human's stack is empty with automatic refill off, and a press takes the chips the
// question offered (the session's refill). A part of the table scene: it adds its button
// to the scene (the scene graph owns it) and keeps a borrowed pointer to it.
//
// Main thread only.

class GameScene;

namespace stage {
class ControlButton;
}  // namespace stage

namespace poker {

class GetChipsButton {
public:
    explicit GetChipsButton(GameScene& table) : table_(table) {}

    // The hidden button. False when it could not be built.
    bool layOut();
    // As the session tells it.
    void show(bool shown);
    // Takes the chips; false when the session had none to give.
    bool press();

    bool isShown() const { return shown_; }
    stage::ControlButton* button() const { return button_; }

private:
    GameScene& table_;
    stage::ControlButton* button_ = nullptr;
    bool shown_ = false;
};

}  // namespace poker
