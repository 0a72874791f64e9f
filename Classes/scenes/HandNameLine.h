#pragma once
// The small line under the human's cards that names the human's best hand so far
// ("Pair of Kings") and, when that setting is on, the chance to win beside it ("Pair of
// Kings  62%"). A part of the table scene: it follows the hand as a TableObserver of the
// table's session (HandNameTracker), adds one label to the table node it was given
// (borrowed; the scene graph owns the label) and is polled from the scene's update.
//
// What a reader might not assume:
//   - The line waits until the human's cards are on the felt (`cardsShown`), so it never
//     names cards still flying face down; it is empty once the human folds and from the
//     end of the hand until the next deal.
//   - The chance is worked out off the main thread (WinChanceWorker) for every change of
//     the board or of the seats in the hand; until the new figure is ready the line shows
//     the name alone, never a figure of an earlier street.
//   - The settings are read when the table is built and again by readSettings() (the
//     table calls it when its settings dialog has closed).
//
// Main thread only.

#include <functional>
#include <optional>
#include <string>

#include "engine/WinChanceWorker.h"
#include "table/HandNameTracker.h"

namespace stage {
class BitmapLabel;
class Node;
}  // namespace stage

namespace poker {

class HandNameLine {
public:
    HandNameLine(stage::Node& table, std::function<bool()> cardsShown);

    // Makes the label and reads the settings; false when the label could not be made.
    bool layOut();
    // What the table's session tells, for the line.
    TableObserver& observer() { return tracker_; }
    void readSettings();
    // Once a frame: starts the estimate a change asks for, takes a finished one, and shows
    // the line as it now reads.
    void update();

    // The line's scale for its text: the layout's, or less for a line longer than the
    // room it has.
    static void fit(stage::BitmapLabel& label);
    // The words on the line now; empty when the line is not shown.
    std::string shownText() const;
    stage::BitmapLabel* label() const { return label_; }
    const WinChanceWorker& worker() const { return worker_; }

private:
    std::string compose() const;

    stage::Node& table_;
    std::function<bool()> cardsShown_;
    HandNameTracker tracker_;
    WinChanceWorker worker_;
    stage::BitmapLabel* label_ = nullptr;  // a child of the table
    bool nameOn_ = true;
    bool chanceOn_ = false;
    std::optional<unsigned> seenChanges_;  // the tracker's count the line last acted on
    std::string name_;                     // the tracker's name then
    std::optional<double> chance_;         // the figure for the hand as it stands
};

}  // namespace poker
