#pragma once
// The places, captions and timings of the table's two shortcuts out of waiting: "Skip to
// next hand" (after the human's fold, in the action buttons' look) and "Get chips" (at an
// empty stack after the free chips were declined, in the dialogs' button look). Positions
// are in the 1024 x 600 design space, origin bottom-left.

#include "assets/AssetNames.h"
#include "stage/base/Geometry.h"
#include "stage/input/KeyDispatcher.h"

namespace table_shortcuts {

// Above whatever the table brings to the top by its child count (the raise button, the
// board message), below the dialogs (which take the largest z-order there is).
inline constexpr int Z_SHORTCUT = 1 << 20;

// Over the fold and raise buttons, which have nothing to do once the human has folded.
inline constexpr stage::Vec2 SKIP_BUTTON_AT{1024, 0};
inline constexpr stage::Vec2 SKIP_BUTTON_ANCHOR{1, 0};
inline constexpr const char* SKIP_CAPTION = "Skip to\nnext hand";
inline constexpr float SKIP_CAPTION_SCALE = 0.8f;
inline constexpr const char* SKIP_IMAGE = assets::TABLE.callTall;
inline constexpr const char* SKIP_PRESSED_IMAGE = assets::TABLE.callTallPressed;
inline constexpr const char* SKIP_KEY_HINT = "S";
inline constexpr stage::Key SKIP_KEY = stage::Key('S');

// A skipped hand's announcements: each stays this long, and the next deal follows the
// last one (or a fold win's chips) after it.
inline constexpr float SKIPPED_ANNOUNCEMENT = 1.0f;

// Between the human's seat and the pot panel, where nothing else lies while it sits out.
inline constexpr stage::Vec2 GET_CHIPS_AT{330, 95};
inline constexpr const char* GET_CHIPS_CAPTION = "Get chips";
inline constexpr float GET_CHIPS_SCALE = 0.8f;

}  // namespace table_shortcuts
