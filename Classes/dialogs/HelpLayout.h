#pragma once
// The help dialog's layout: where the page label, the two page buttons and the scroll
// view stand (in the background's coordinates, B x H its size), how a page stacks its
// headers, paragraphs and card rows, and the hand samples of the first page.

#include "assets/AssetNames.h"
#include "dialogs/DialogLayout.h"
#include "dialogs/DialogPager.h"
#include "stage/base/Geometry.h"

namespace poker {
namespace help_layout {

inline constexpr int PAGE_COUNT = 5;

// The page label ("2 of 5") centred at (B x 0.5, PAGE_LABEL_Y).
inline constexpr const char* PAGE_LABEL_FONT = assets::FONTS.arial28black.file;
inline constexpr const char* PAGE_LABEL_FORMAT = "%d of %d";  // page number, page count
inline constexpr float PAGE_LABEL_Y = 55.0f;

// "Prev. page" at (PREV_X, BUTTONS_Y), "Next page" at (B - NEXT_FROM_RIGHT, BUTTONS_Y).
inline constexpr const char* PREV = "Prev. page";
inline constexpr const char* NEXT = "Next page";
inline constexpr float PREV_X = 300.0f;
inline constexpr float NEXT_FROM_RIGHT = 300.0f;
inline constexpr float BUTTONS_Y = 55.0f;
inline constexpr PagerLayout PAGER{.pageCount = PAGE_COUNT,
                                   .prev = PREV,
                                   .next = NEXT,
                                   .prevX = PREV_X,
                                   .nextFromRight = NEXT_FROM_RIGHT,
                                   .buttonsY = BUTTONS_Y,
                                   .labelFormat = PAGE_LABEL_FORMAT,
                                   .labelFont = PAGE_LABEL_FONT,
                                   .labelY = PAGE_LABEL_Y};

// The scroll view: (B - VIEW_NARROWER, H - VIEW_SHORTER) from (0, VIEW_Y), vertical; its
// top stays VIEW_TOP_MARGIN below the background's top edge, clear of the border.
inline constexpr float VIEW_NARROWER = 30.0f;
inline constexpr float VIEW_Y = 100.0f;
inline constexpr float VIEW_TOP_MARGIN = 50.0f;
inline constexpr float VIEW_SHORTER = VIEW_Y + VIEW_TOP_MARGIN;

// Scrolling with the keys and the wheel: Up and Down move a line, PageUp and PageDown
// the view's height less a line, one wheel step WHEEL_STEP.
inline constexpr float LINE_STEP = 40.0f;
inline constexpr float WHEEL_STEP = 60.0f;
// Asked for keys before the scene under the dialog (a lower number comes first).
inline constexpr int KEY_PRIORITY = -10;

// A page: PAGE_WIDTH wide; each entry adds its height and a gap to the page's height.
inline constexpr float PAGE_WIDTH = 880.0f;
inline constexpr float TEXT_WIDTH = 850.0f;
inline constexpr float TEXT_GAP = 40.0f;      // after a header or a paragraph
inline constexpr float NODE_GAP = 20.0f;      // after a centred node, in the height only
inline constexpr float STACK_GAP = 40.0f;     // between entries as they are stacked
inline constexpr float STACK_TOP_GAP = 5.0f;  // above the first entry
// Headers, captions and card rows are centred on the paragraphs' column, whose middle is
// at TEXT_WIDTH x 0.5 on the page.
inline constexpr float CENTRE_X = TEXT_WIDTH * 0.5f;
inline constexpr const char* HEADER_FONT = assets::FONTS.arial32boldBlack.file;
inline constexpr const char* TEXT_FONT = assets::FONTS.arial28black.file;

// A hand sample's cards.
inline constexpr float SAMPLE_CARD_SCALE = 0.6f;
inline constexpr float SAMPLE_CARD_GAP = 5.0f;

// One hand rank on the first page: five cards, the ones that make the rank (framed), and
// the caption under them.
struct RankSample {
    int cards[5];
    int ranked[5];
    int rankedCount;
    const char* caption;
};

inline constexpr RankSample RANK_SAMPLES[] = {
    {{51, 11, 35, 44, 26}, {51}, 1, "High Card: highest numeric card rank wins"},
    {{51, 12, 35, 44, 26}, {51, 12}, 2, "Pair: two cards with the same numeric rank"},
    {{51, 12, 18, 44, 26}, {51, 12, 18, 44}, 4, "Two pair: two separate pairs"},
    {{51, 12, 25, 44, 26}, {51, 12, 25}, 3, "3 of a Kind: three cards with the same numeric rank"},
    {{51, 11, 49, 22, 47}, {51, 11, 49, 22, 47}, 5, "Straight: five cards in sequence, but not same suit"},
    {{51, 50, 48, 44, 39}, {51, 50, 48, 44, 39}, 5, "Flush: five cards of the same suit, but not in sequence"},
    {{51, 12, 25, 44, 31}, {51, 12, 25, 44, 31}, 5, "Full House: three of a kind and a pair"},
    {{51, 12, 25, 38, 28}, {51, 12, 25, 38}, 4, "4 of a Kind: four cards with the same numeric rank"},
    {{51, 50, 49, 48, 47}, {51, 50, 49, 48, 47}, 5, "Straight Flush: a suited straight"},
};

}  // namespace help_layout
}  // namespace poker
