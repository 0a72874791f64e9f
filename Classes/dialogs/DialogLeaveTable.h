#pragma once
// "Are you sure to leave the table?", opened by the back key at the table: "Yes" (code 1)
// makes the table save its players and go to the menu; "No" and the back key keep the
// player at the table (code 0). Shown only when alone.
//
// Main thread only.

#include "dialogs/QuestionDialog.h"

namespace poker {

class DialogLeaveTable : public QuestionDialog {
public:
    // Null when the build fails.
    static DialogLeaveTable* create(stage::Layer* parent);

protected:
    DialogLeaveTable() = default;
};

}  // namespace poker
