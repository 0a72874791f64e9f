#pragma once
// The statistics dialog and the reset question: where their rows, cards, message and
// buttons stand (in the background's coordinates) and what they say.

#include "dialogs/DialogLayout.h"
#include "stage/base/Geometry.h"

namespace poker {
namespace stats_layout {

// A row: the caption ends at CAPTION_X, the value starts at VALUE_X, both centred on the
// row's y, in TEXT_FONT at TEXT_SCALE.
inline constexpr float CAPTION_X = 360.0f;
inline constexpr float VALUE_X = 370.0f;
inline constexpr float TEXT_SCALE = 0.6f;
// Space kept free between a value and the background's right edge; a longer value (a
// 20-digit record) is drawn smaller rather than past the edge.
inline constexpr float RIGHT_MARGIN = 40.0f;

struct Row {
    float y;
    const char* caption;
};
inline constexpr Row HANDS_ROW{290.0f, "Hands won / played:"};
inline constexpr Row LARGEST_POT_ROW{220.0f, "Largest pot won:"};
inline constexpr Row HIGHEST_CHIPS_ROW{150.0f, "Highest chip level:"};
inline constexpr Row BEST_HAND_ROW{80.0f, "Best hand:"};
inline constexpr const char* HANDS_FORMAT = "%d / %d";  // won, played

// The best hand's cards, face up from VALUE_X on the best-hand row.
inline constexpr stage::Vec2 CARD_ANCHOR{0.0f, 0.5f};
inline constexpr float CARD_SCALE = 0.5f;
inline constexpr float CARD_GAP = 10.0f;

}  // namespace stats_layout

namespace reset_layout {

inline constexpr stage::Vec2 NO_AT{170.0f, 70.0f};
inline constexpr stage::Vec2 YES_AT{410.0f, 70.0f};
inline constexpr const char* NO = "No";
inline constexpr const char* YES = "Yes";

inline constexpr const char* MESSAGE = "Reset statistics?\nAll game progress will be lost";
inline constexpr stage::Vec2 MESSAGE_AT{285.0f, 185.0f};
inline constexpr float MESSAGE_WIDTH = 450.0f;
inline constexpr float MESSAGE_SCALE = 0.8f;

}  // namespace reset_layout
}  // namespace poker
