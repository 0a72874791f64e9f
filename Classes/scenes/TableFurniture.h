#pragma once
// The fixed furniture of the table: the felt, the back and options buttons in the top
// corners, the board message, and the level and pot panels. A part of the table scene: it
// adds its nodes to the table node it was given (borrowed; the scene graph owns them) and
// keeps pointers to them.

#include "scenes/TableButtons.h"

namespace stage {
class BitmapLabel;
class ControlButton;
class Node;
}  // namespace stage

namespace poker {

class LevelPanel;
class PotGui;

class TableFurniture {
public:
    explicit TableFurniture(stage::Node& table) : table_(table) {}

    // The felt, the corner buttons (taps go to `onClick`) and the board message, under
    // whatever the table adds next. False when one could not be built.
    bool layOut(table_buttons::Handler onClick);
    // The level and pot panels, over what the table has so far.
    bool layOutPanels();
    // The message grows in the middle of the board, stays (`stay` seconds, the board's
    // usual stay when negative), and fades; empty clears it. One wider than the felt's
    // message width is drawn smaller.
    void showBoardMessage(const char* text, float stay = -1.0f);

    stage::ControlButton* backButton() const { return back_; }
    stage::ControlButton* optionsButton() const { return options_; }
    stage::BitmapLabel* boardMessage() const { return boardMessage_; }
    LevelPanel* levelPanel() const { return levelPanel_; }
    PotGui* potGui() const { return potGui_; }

private:
    stage::Node& table_;
    stage::ControlButton* back_ = nullptr;
    stage::ControlButton* options_ = nullptr;
    stage::BitmapLabel* boardMessage_ = nullptr;
    LevelPanel* levelPanel_ = nullptr;
    PotGui* potGui_ = nullptr;
};

}  // namespace poker
