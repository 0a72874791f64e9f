#pragma once
// The page of the widget pictures showing the bet pickers.

#include "stage/scene/Scene.h"

namespace widgetshots {

// The vertical picker open at the table's right edge with its shortcut buttons, and the
// settings dialogs' horizontal pickers (seats, stakes).
stage::Scene* pickerPage();

}  // namespace widgetshots
