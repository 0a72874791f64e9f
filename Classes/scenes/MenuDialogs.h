#pragma once
// The dialogs the menu opens, by kind, and the kind of a dialog that has gone: the menu
// tells its dialogs apart by their run-time class, and this is the one place that knows
// the classes.
//
// Main thread only.

#include <optional>

#include "common/DialogListener.h"
#include "common/ZQBaseDialog.h"
#include "stage/scene/Layer.h"

namespace poker {

enum class MenuDialog { Settings, Stats, Help, NickName, Leaderboard };

class MenuDialogs {
public:
    MenuDialogs() = delete;

    // Creates the dialog on `parent`, with `listener` (may be null), and shows it. False
    // when it could not be built or refused to open.
    static bool open(MenuDialog kind, stage::Layer* parent, zq::DialogListener* listener);
    // The kind of a menu dialog; none for any other dialog.
    static std::optional<MenuDialog> kindOf(const zq::ZQBaseDialog* dialog);
};

}  // namespace poker
