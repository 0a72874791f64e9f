#pragma once
// The page of the widget pictures showing the level panel.

#include "stage/scene/Scene.h"

namespace widgetshots {

// The table's level panel in the middle of its bar animation, with the stars flying, at
// the table's place and size and enlarged; the menu's panel at rest beside it.
stage::Scene* levelPanelPage();

}  // namespace widgetshots
