#pragma once
// The dialogs the menu opens, by kind, and the kind of a dialog that has gone: the menu
// tells its dialogs apart by their run-time class, and this is the one place that knows
// the classes.
//
// Main thread only.

#include <optional>
#include <string>

#include "common/DialogListener.h"
#include "common/ZQBaseDialog.h"
#include "stage/scene/Layer.h"

namespace poker {

enum class MenuDialog { Settings, Stats, Help, NickName, Leaderboard, Hands };

class MenuDialogs {
public:
    MenuDialogs() = delete;

    // Creates the dialog on `parent`, with `listener` (may be null), and shows it. False
    // when it could not be built or refused to open.
    static bool open(MenuDialog kind, stage::Layer* parent, zq::DialogListener* listener);
    // The kind of a menu dialog; none for any other dialog.
    static std::optional<MenuDialog> kindOf(const zq::ZQBaseDialog* dialog);
    // Where the hands dialog's export writes: "hand-history.txt" in the game's data
    // directory; empty when there is none.
    static std::string handsExportPath();
};

}  // namespace poker
