#pragma once
// The player's lifetime statistics: hands won and played, the largest pot won, the
// highest chip count and the best hand shown down, its cards face up in the player's
// chosen designs. Read from the settings store once, when the dialog is built; the
// labels and cards are children of the background.
//
// Where it departs from what a reader might assume: a value too long for the space right
// of its caption (records near 2^64 - 1) is drawn smaller so it ends inside the box, and
// a best hand of more cards than fit (a full house of two sets keeps six) is drawn with
// smaller cards the same way. A best hand stored as anything but a list of card indices
// shows as no cards.
//
// Main thread only.

#include "dialogs/BaseDialog.h"

namespace poker {

class DialogStats : public BaseDialog {
public:
    // Null when the build fails.
    static DialogStats* create(stage::Layer* parent);

    bool initWithParent(stage::Layer* parent);

    // The caption right-aligned and the value left-aligned about the row's middle, at y.
    void addRow(float y, const char* caption, const char* value);

protected:
    DialogStats() = default;

private:
    void addBestHandCards();
};

}  // namespace poker
