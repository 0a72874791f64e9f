#pragma once
// The fixed furniture of the table: the felt, the back and options buttons in the top
// corners, the board message, and the level and pot panels. A part of the table scene: it
// adds its nodes to the table node it was given (borrowed; the scene graph owns them) and
// keeps pointers to them.

#include "scenes/TableButtons.h"
#include <vector>

#include "stage/base/Geometry.h"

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
    // The message grows under the board cards, stays (`stay` seconds, the board's usual
    // stay when negative), and fades; empty clears it. It grows to full size, or less when
    // it would not fit the box, which also keeps clear of `lying` (boxes in the table's
    // space, such as the bets on the felt).
    void showBoardMessage(const char* text, const std::vector<stage::Rect>& lying = {}, float stay = -1.0f);
    // Where a message may stand now: under the board, above the pot panel as it stands,
    // clear of `lying`: raised above what lies in its lower half, narrowed about the
    // middle to pass what lies higher.
    stage::Rect boardMessageBox(const std::vector<stage::Rect>& lying = {}) const;

    stage::ControlButton* backButton() const { return back_; }
    stage::ControlButton* optionsButton() const { return options_; }
    stage::BitmapLabel* boardMessage() const { return boardMessage_; }
    LevelPanel* levelPanel() const { return levelPanel_; }
    PotGui* potGui() const { return potGui_; }

private:
    float boardMessageScale(const stage::Rect& box) const;

    stage::Node& table_;
    stage::ControlButton* back_ = nullptr;
    stage::ControlButton* options_ = nullptr;
    stage::BitmapLabel* boardMessage_ = nullptr;
    LevelPanel* levelPanel_ = nullptr;
    PotGui* potGui_ = nullptr;
};

}  // namespace poker
