#pragma once
// The statistics dialog and the reset question: where their rows, cards, message and
// buttons stand (in the background's coordinates) and what they say.

#include "dialogs/DialogLayout.h"
#include "dialogs/DialogPager.h"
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
inline constexpr Row HANDS_ROW{340.0f, "Hands won / played:"};
inline constexpr Row LARGEST_POT_ROW{285.0f, "Largest pot won:"};
inline constexpr Row HIGHEST_CHIPS_ROW{230.0f, "Highest chip level:"};
inline constexpr Row BEST_HAND_ROW{160.0f, "Best hand:"};
inline constexpr const char* HANDS_FORMAT = "%d / %d";  // won, played

// The best hand's cards, face up from VALUE_X on the best-hand row.
inline constexpr stage::Vec2 CARD_ANCHOR{0.0f, 0.5f};
inline constexpr float CARD_SCALE = 0.5f;
inline constexpr float CARD_GAP = 10.0f;

// Two pages: the records above, and the poker figures below; "Prev. page" and "Next page"
// under them with the page label ("1 of 2") between.
inline constexpr int PAGE_COUNT = 2;
inline constexpr const char* PREV = "Prev. page";
inline constexpr const char* NEXT = "Next page";
inline constexpr float PREV_X = 170.0f;
inline constexpr float NEXT_FROM_RIGHT = 170.0f;
inline constexpr float BUTTONS_Y = 60.0f;
inline constexpr const char* PAGE_LABEL_FORMAT = "%d of %d";
inline constexpr float PAGE_LABEL_SCALE = 0.6f;
inline constexpr PagerLayout PAGER{.pageCount = PAGE_COUNT,
                                   .prev = PREV,
                                   .next = NEXT,
                                   .prevX = PREV_X,
                                   .nextFromRight = NEXT_FROM_RIGHT,
                                   .buttonsY = BUTTONS_Y,
                                   .labelFormat = PAGE_LABEL_FORMAT,
                                   .labelScale = PAGE_LABEL_SCALE,
                                   .labelY = BUTTONS_Y};

// The figures page: a line saying since when, then two columns of four rows, each row a
// caption ending at its column's caption x and a value from its value x.
inline constexpr float SINCE_Y = 350.0f;
inline constexpr const char* SINCE_FORMAT = "Since %s: %s hands";  // date, hands
inline constexpr const char* SINCE_DATE_FORMAT = "%d %b %Y";       // strftime, local time
inline constexpr const char* NOTHING_YET = "Counted from your next hand on";
inline constexpr float FIGURES_SCALE = 0.5f;
inline constexpr float LEFT_CAPTION_X = 200.0f;
inline constexpr float LEFT_VALUE_X = 210.0f;
inline constexpr float RIGHT_CAPTION_X = 595.0f;
inline constexpr float RIGHT_VALUE_X = 605.0f;
// Room kept right of a figure; a longer one is drawn smaller.
inline constexpr float FIGURE_RIGHT_MARGIN = 15.0f;
inline constexpr float FIGURE_ROWS_Y[4] = {280.0f, 225.0f, 170.0f, 115.0f};
enum Figure { VPIP = 0, PFR, THREE_BET, AGGRESSION, WENT_TO_SHOWDOWN, WON_AT_SHOWDOWN, HANDS_PER_HOUR, RESULT, FIGURE_COUNT };
// The first four in the left column, the others in the right, top to bottom.
inline constexpr const char* FIGURE_CAPTIONS[FIGURE_COUNT] = {
    "VPIP:", "PFR:", "3-bet:", "Aggression:", "Went to showdown:", "Won at showdown:", "Hands per hour:", "bb / 100 hands:",
};

}  // namespace stats_layout

namespace reset_layout {

inline constexpr stage::Vec2 NO_AT{170.0f, 70.0f};
inline constexpr stage::Vec2 YES_AT{410.0f, 70.0f};
inline constexpr const char* NO = "No";
inline constexpr const char* YES = "Yes";

inline constexpr const char* MESSAGE = "Reset statistics?\nAll game progress will be lost";
inline constexpr stage::Vec2 MESSAGE_AT{285.0f, 185.0f};
// The message keeps its two lines: centred, at MESSAGE_SCALE, or smaller so that it is
// at most MESSAGE_WIDTH wide on screen (wrapping it would run it into the buttons).
inline constexpr float MESSAGE_WIDTH = 450.0f;
inline constexpr float MESSAGE_SCALE = 0.8f;

}  // namespace reset_layout
}  // namespace poker
