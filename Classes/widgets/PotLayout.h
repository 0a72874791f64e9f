#pragma once
// The pot panel's picture, font, captions and measures.

#include "assets/AssetNames.h"

namespace poker::pot {

inline constexpr const char* BACKGROUND_IMAGE = assets::TABLE.pot;
inline constexpr float CAP_X = 30, CAP_Y = 30, CAP_WIDTH = 135, CAP_HEIGHT = 15;
inline constexpr const char* FONT = assets::FONTS.at18bold.file;

// Each line is "<caption> <amount>".
inline constexpr const char* LINE_FORMAT = "%s %s";
inline constexpr const char* TOTAL = "Total pot";
inline constexpr const char* TOTAL_WITH_SIDE_POTS = "+ Total pot";
inline constexpr const char* MAIN_POT = "Main pot";
inline constexpr const char* SIDE_POT = "%d Side pot";

inline constexpr float SIDE_MARGIN = 50;     // added to the widest line
inline constexpr float FIRST_LINE_Y = 25;
inline constexpr float LINE_STEP = 30;
inline constexpr float EXPANDED_EXTRA = 45;  // expanded height: lines x step + this
inline constexpr int COLLAPSE_FROM_LINES = 5;
// Above the total line the pots stand in rows of up to MAX_COLUMNS, main pot first, so
// that the open list grows sideways rather than up towards the board: POT_ROWS rows for up
// to four pots (the list that opens by itself stays under the street word), more rows
// beyond that; never wider than two columns, which keeps it off the check and fold buttons.
inline constexpr int POT_ROWS = 2;
inline constexpr int MAX_COLUMNS = 2;
inline constexpr float COLUMN_GAP = 20;

}  // namespace poker::pot
