#pragma once
// Pages of the widget pictures showing cards: every face design and every back.

#include "stage/scene/Scene.h"

namespace widgetshots {

// The four face designs, a row of thirteen cards each at the table's size, one framed
// green and one dimmed.
stage::Scene* cardFacesPage();
// The nine backs at the card dialogs' size and at the table's size.
stage::Scene* cardBacksPage();

}  // namespace widgetshots
