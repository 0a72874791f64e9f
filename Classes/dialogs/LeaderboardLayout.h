#pragma once
// The local leaderboard dialog's layout, in the background's coordinates (the big
// two-page background, B x H): the title, the two tab buttons, and the ranking in two
// columns of rows (ranks 1 to ROWS_PER_COLUMN on the left, the rest on the right), each
// row the rank, the name and the tab's value, with a tinted band behind the human's row.

#include "assets/AssetNames.h"
#include "dialogs/DialogLayout.h"
#include "stage/base/Color.h"
#include "stage/base/Geometry.h"

namespace poker {
namespace leaderboard_layout {

inline constexpr const char* TITLE = "Leaderboard";
inline constexpr float TITLE_Y = 528.0f;  // centred across the background
inline constexpr float TITLE_SCALE = 0.8f;

// The tabs, centred at (B x 0.5 -/+ TAB_HALF_GAP, TAB_Y); the open one is disabled and
// drawn pressed.
inline constexpr const char* CHIPS_TAB = "By chips";
inline constexpr const char* LEVEL_TAB = "By level";
inline constexpr float TAB_HALF_GAP = 110.0f;
inline constexpr float TAB_Y = 465.0f;

// The columns: each starts COLUMN_X[i] from the left; a row's parts are offsets from it.
inline constexpr int ROWS_PER_COLUMN = 11;
inline constexpr float COLUMN_X[] = {50.0f, 510.0f};
inline constexpr float RANK_RIGHT = 40.0f;  // the rank ends here
inline constexpr float NAME_LEFT = 55.0f;   // the name starts here
inline constexpr float NAME_MAX_WIDTH = 200.0f;
inline constexpr float VALUE_RIGHT = 420.0f;  // the value ends here
inline constexpr float VALUE_MAX_WIDTH = 150.0f;

// The column captions on HEADER_Y, and the rows from FIRST_ROW_Y down by ROW_STEP.
inline constexpr float HEADER_Y = 412.0f;
inline constexpr const char* RANK_HEADER = "#";
inline constexpr const char* NAME_HEADER = "Player";
inline constexpr const char* CHIPS_HEADER = "Chips";
inline constexpr const char* LEVEL_HEADER = "Level";
inline constexpr const char* HEADER_FONT = assets::FONTS.arial28black.file;
inline constexpr float FIRST_ROW_Y = 375.0f;
inline constexpr float ROW_STEP = 32.0f;
inline constexpr const char* ROW_FONT = dialog_layout::TEXT_FONT;
inline constexpr float ROW_SCALE = 0.5f;
inline constexpr const char* RANK_FORMAT = "%d.";

// The band behind the human's row: from the column's start, this wide and tall, centred
// on the row.
inline constexpr stage::Color4B HUMAN_BAND{255, 214, 102, 170};
inline constexpr float BAND_LEFT = 0.0f;
inline constexpr float BAND_WIDTH = 430.0f;
inline constexpr float BAND_HEIGHT = 30.0f;

}  // namespace leaderboard_layout
}  // namespace poker
