#pragma once
// The hands dialog: where its filter, columns, rows and buttons stand (in the background's
// coordinates; the filter's offset counts from the design screen's centre, as the toggle
// menu does) and what they say.

#include "assets/AssetNames.h"
#include "stage/base/Color.h"
#include "stage/base/Geometry.h"

namespace poker {
namespace hands_layout {

inline constexpr const char* TITLE = "Hands";
inline constexpr int ROWS_PER_PAGE = 9;

// Ticked: only the hands the player was dealt into; unticked: all.
inline constexpr const char* FILTER_CAPTION = "Hands I played";
inline constexpr stage::Vec2 FILTER_OFFSET{110.0f, 160.0f};

// The columns: where each starts and its heading.
struct Column {
    float x;
    const char* heading;
};
inline constexpr Column NUMBER_COLUMN{70.0f, "Hand"};
inline constexpr Column CARDS_COLUMN{190.0f, "Your cards"};
inline constexpr Column BOARD_COLUMN{330.0f, "Board"};
inline constexpr Column WON_COLUMN{540.0f, "Won by"};
inline constexpr Column RESULT_COLUMN{910.0f, "Result"};  // right-aligned at x
inline constexpr float HEADING_Y = 400.0f;
inline constexpr float FIRST_ROW_Y = 368.0f;
inline constexpr float ROW_STEP = 31.0f;
inline constexpr float TEXT_SCALE = 0.42f;
inline constexpr float WON_WIDTH = 260.0f;  // a longer "won by" is drawn smaller

// The selected row's band.
inline constexpr float BAND_X = 55.0f;
inline constexpr float BAND_WIDTH = 870.0f;
inline constexpr float BAND_HEIGHT = 29.0f;
inline constexpr stage::Color4B BAND_COLOR{255, 255, 255, 60};

// The results are drawn in a white font tinted green or red (the other columns' font is
// dark, which a tint would only darken).
inline constexpr const char* RESULT_FONT = assets::FONTS.arial16white.file;
inline constexpr float RESULT_SCALE = 1.3f;
inline constexpr stage::Color3B WIN_COLOR{30, 140, 50};
inline constexpr stage::Color3B LOSS_COLOR{200, 40, 30};
inline constexpr stage::Color3B TEXT_COLOR{255, 255, 255};

// The line under the rows: the page and what could not be shown; or the export's result.
inline constexpr stage::Vec2 STATUS_AT{490.0f, 92.0f};
inline constexpr float STATUS_SCALE = 0.4f;
inline constexpr const char* EMPTY_TEXT = "No hands kept yet";
inline constexpr const char* UNREADABLE_ONE = "1 kept hand could not be shown";
inline constexpr const char* UNREADABLE_FORMAT = "%d kept hands could not be shown";

inline constexpr stage::Vec2 NEWER_AT{200.0f, 50.0f};
inline constexpr stage::Vec2 EXPORT_AT{490.0f, 50.0f};
inline constexpr stage::Vec2 OLDER_AT{780.0f, 50.0f};
inline constexpr const char* NEWER = "Newer";
inline constexpr const char* EXPORT = "Export";
inline constexpr const char* OLDER = "Older";
inline constexpr float BUTTON_SCALE = 0.7f;

}  // namespace hands_layout
}  // namespace poker
