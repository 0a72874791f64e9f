#pragma once
// The human's turn controls at the table: the four action buttons with their key hints, the
// bet picker and the raise tag switch, the open turn's offered actions and numbers, the
// hold of the human's clock, and the one gate through which the human's moves reach the
// session. A part of the table scene: it adds its buttons and picker to the scene (the
// scene graph owns them) and keeps borrowed pointers to them.
//
// A move reaches the session only during the human's turn and only when it was offered;
// a late press, a key or a timer after the turn does nothing.

#include <vector>

#include "engine/PokerTypes.h"
#include "stage/input/KeyDispatcher.h"
#include "table/RaiseTagSwitch.h"
#include "table/TableView.h"

class GameScene;

namespace stage {
class ControlButton;
class Node;
}  // namespace stage

namespace poker {

class NumberPicker;

class TurnControls {
public:
    explicit TurnControls(GameScene& table) : table_(table) {}

    // The picker and the four action buttons. False when one could not be built.
    bool layOut();
    // Every action button off, the picker slid away, the captions back to rest.
    void disable();
    void open(const HumanTurn& turn);
    void close();
    // A tap on one of the action buttons. False for any other button.
    bool press(stage::Node* sender);
    // F, C, R (twice, or Enter, confirms), A; Up and Down move the open picker.
    bool onKey(stage::Key key);
    bool onWheel(float steps);
    void onPickerValue(NumberPicker* sender, unsigned long long value);
    // The time-out as the log tells it: a check where one was offered, else a fold.
    void logTimeOut() const;
    // The human's clock waits while `hold`; it runs again unless the table is paused.
    void holdTimer(bool hold);
    // The table's resume restarted every clock.
    void timerReleased() { timerHeld_ = false; }

    bool isOpen() const { return open_; }
    bool isPickerOpen() const;
    stage::ControlButton* callButton() const { return call_; }
    stage::ControlButton* checkButton() const { return check_; }
    stage::ControlButton* foldButton() const { return fold_; }
    stage::ControlButton* raiseButton() const { return raise_; }
    NumberPicker* picker() const { return picker_; }

private:
    void openPicker();
    void confirmPicker();
    void movePicker(float steps);
    void goAllIn();
    bool send(Action action, unsigned long long amount);
    bool isOffered(Action action) const;

    GameScene& table_;
    stage::ControlButton* call_ = nullptr;
    stage::ControlButton* check_ = nullptr;
    stage::ControlButton* fold_ = nullptr;
    stage::ControlButton* raise_ = nullptr;
    NumberPicker* picker_ = nullptr;
    RaiseTagSwitch raiseTagSwitch_;
    std::vector<Action> offered_;
    TurnNumbers numbers_;  // of the open turn
    bool open_ = false;
    bool timerHeld_ = false;
};

}  // namespace poker
