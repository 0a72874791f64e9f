#pragma once
// The offer of free chips to a player who ran out while automatic refill is off:
// "Get free <level x 1000> chips?" with "OK" (code 1, the table refills the stack) and
// "Not now" (code 0). Shown only when alone.
//
// Main thread only.

#include "dialogs/QuestionDialog.h"

namespace poker {

class DialogGetFreeChips : public QuestionDialog {
public:
    // `level` is the player's current level. Null when the build fails.
    static DialogGetFreeChips* create(stage::Layer* parent, int level);

protected:
    DialogGetFreeChips() = default;
};

}  // namespace poker
