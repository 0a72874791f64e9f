#pragma once
// The table's layout, captions, asset paths and timings: the nine fixed seats with their
// widget, hole-card and bet-label points, where bets meet the pot panel, the words of the
// hands, and every caption and image the table scene shows. Positions are in the
// 1024 x 600 design space, origin bottom-left.

#include "assets/AssetNames.h"
#include "stage/base/Geometry.h"
#include "stage/input/KeyDispatcher.h"

namespace table_layout {

struct SeatPoints {
    stage::Vec2 widget;
    stage::Vec2 firstCard;
    stage::Vec2 secondCard;
    stage::Vec2 bet;
};

// Pictures and fonts a hand first needs mid-play (the two-line captions, the table's
// dialogs: level-up, free chips, settings), read when the table is built so that no frame
// of a hand pays for reading and uploading them.
inline constexpr const char* PRELOADED_TEXTURES[] = {
    assets::TABLE.callTall,       assets::TABLE.callTallPressed,   assets::DIALOG.small,
    assets::DIALOG.button,     assets::DIALOG.buttonPressed, assets::DIALOG.cross,
    assets::FONTS.clarendon30yellowTight.page, assets::FONTS.clarendon30dimTight.page, assets::FONTS.arial40dim.page,
    assets::FONTS.arial50brown.page,   assets::DIALOG.levelUp,     assets::MENU.star,
    assets::FONTS.arial35green.page,   assets::FONTS.numbers80.page,
};
inline constexpr const char* PRELOADED_FONTS[] = {
    assets::FONTS.clarendon30yellowTight.file, assets::FONTS.clarendon30dimTight.file, assets::FONTS.arial40dim.file,
    assets::FONTS.arial50brown.file,       assets::FONTS.arial35green.file,       assets::FONTS.numbers80.file,
};

// Seat 0 is the human's; the seats run clockwise from the lower left. A bet label (its
// left end at the bet point, growing to the right) stays clear of every card and of the
// other labels up to amounts like "123.5M": the human's lies right of the fanned second
// card and below the board, seat 1's between its cards and the flop, seats 7 and 8 between
// the river and their cards.
inline constexpr SeatPoints SEAT_POSITIONS[9] = {
    {{90, 180}, {210, 190}, {230, 190}, {290, 192}},  {{82, 372}, {200, 290}, {220, 290}, {256, 265}},
    {{220, 485}, {290, 360}, {310, 360}, {285, 305}}, {{377, 490}, {390, 365}, {410, 365}, {380, 305}},
    {{512, 490}, {495, 365}, {515, 365}, {490, 305}}, {{650, 490}, {620, 365}, {640, 365}, {590, 305}},
    {{800, 485}, {720, 365}, {740, 365}, {680, 305}}, {{945, 372}, {805, 295}, {825, 295}, {682, 267}},
    {{940, 180}, {805, 207}, {825, 207}, {682, 235}},
};
inline constexpr int SEAT_COUNT = 9;

// Where bets and winnings meet the pot panel.
inline constexpr stage::Vec2 POT_POSITION{512, 45};

// The speech bubble's words for a hand type 0..8; type 0 says nothing.
inline constexpr const char* HAND_NAMES[9] = {
    "", "One pair", "Two pair", "Three of a kind", "Straight", "Flush", "Full House", "Four of a kind", "Straight flush",
};
inline constexpr const char* HIGH_CARD = "High card";
// The words of an action 0..5 (FOLD .. ALL_IN).
inline constexpr const char* ACTION_WORDS[6] = {"FOLD", "CHECK", "CALL", "BET", "RAISE", "ALL IN"};

// --- Images and fonts --------------------------------------------------------------
inline constexpr const char* BACKGROUND = assets::TABLE.background;
inline constexpr stage::Vec2 BACKGROUND_AT{512, 300};
inline constexpr const char* BACK_IMAGE = assets::TABLE.back;
inline constexpr const char* BACK_PRESSED_IMAGE = assets::TABLE.backPressed;
inline constexpr const char* OPTIONS_IMAGE = assets::TABLE.options;
inline constexpr const char* OPTIONS_PRESSED_IMAGE = assets::TABLE.optionsPressed;
inline constexpr const char* BOARD_FONT = assets::FONTS.arial40yellowShadow.file;
// The board message (street word, winner line, the table's notes) hangs from its top
// edge just under the board cards, within a box clear of the human's seat and its hints on
// the left (and as wide again to the right), down to just above the pot panel as it stands
// when the message comes; a message too big for the box shrinks to fit it.
inline constexpr stage::Vec2 BOARD_MESSAGE_AT{512, 202};
inline constexpr stage::Vec2 BOARD_MESSAGE_ANCHOR{0.5f, 1.0f};
inline constexpr float BOARD_MESSAGE_WIDTH = 410;
inline constexpr float BOARD_MESSAGE_GAP = 3;  // from the pot panel and from what it passes
inline constexpr const char* ACTION_FONT = assets::FONTS.clarendon30yellow.file;
inline constexpr const char* ACTION_PRESSED_FONT = assets::FONTS.clarendon30dim.file;

// An action button: where it stands, its anchor, its first caption and its images.
struct ActionButtonLook {
    stage::Vec2 at;
    stage::Vec2 anchor;
    const char* title;
    const char* image;
    const char* pressedImage;
};
inline constexpr ActionButtonLook CALL_BUTTON{{0, 0}, {0, 0}, "Call", assets::TABLE.call, assets::TABLE.callPressed};
inline constexpr ActionButtonLook CHECK_BUTTON{{128, 0}, {0, 0}, "Check", assets::TABLE.check, assets::TABLE.checkPressed};
inline constexpr ActionButtonLook FOLD_BUTTON{{898, 0}, {1, 0}, "Fold", assets::TABLE.fold, assets::TABLE.foldPressed};
inline constexpr ActionButtonLook RAISE_BUTTON{{1024, 0}, {1, 0}, "Raise", assets::TABLE.call, assets::TABLE.callPressed};

// Captions of one line and of two lines ("Call\n" and an amount) use other fonts and images.
struct CaptionLook {
    const char* normalFont;
    const char* pressedFont;
    const char* normalImage;
    const char* pressedImage;
};
inline constexpr CaptionLook ONE_LINE_CAPTION{assets::FONTS.clarendon30yellow.file, assets::FONTS.clarendon30dim.file, assets::TABLE.call,
                                              assets::TABLE.callPressed};
inline constexpr CaptionLook TWO_LINE_CAPTION{assets::FONTS.clarendon30yellowTight.file, assets::FONTS.clarendon30dimTight.file,
                                              assets::TABLE.callTall, assets::TABLE.callTallPressed};
inline constexpr float CAPTION_SCALE = 1.0f;
// A caption wraps this much inside its button's width.
inline constexpr float CAPTION_INSET = 5.0f;
inline constexpr float CALL_AMOUNT_SCALE = 0.9f;
inline constexpr float CONFIRM_SCALE = 0.8f;
inline constexpr const char* CALL_CAPTION = "Call";
inline constexpr const char* CONFIRM_CAPTION = "Confirm";

// The key hints on the action buttons (desktop play).
inline constexpr const char* KEY_HINT_FONT = assets::FONTS.arial16yellow.file;
inline constexpr stage::Vec2 KEY_HINT_MARGIN{14, 12};  // from the button's top-left corner
inline constexpr float KEY_HINT_SCALE = 0.9f;
inline constexpr stage::Key FOLD_KEY = stage::Key('F');
inline constexpr stage::Key CHECK_OR_CALL_KEY = stage::Key('C');
inline constexpr stage::Key RAISE_KEY = stage::Key('R');
inline constexpr stage::Key ALL_IN_KEY = stage::Key('A');

inline constexpr stage::Vec2 LEVEL_PANEL_AT{512, 585};
inline constexpr float LEVEL_PANEL_SCALE = 0.8f;
inline constexpr stage::Vec2 POT_PANEL_AT{512, 5};

// The line naming the human's best hand (and the chance to win): its left end, under the
// human's seat and above the call button's tall face; it grows to the right, shrinking when
// longer than HAND_LINE_MAX_WIDTH, so that it ends before the pot panel with four pots
// open. Its font and scale, and the gap before the percentage.
inline constexpr const char* HAND_LINE_FONT = assets::FONTS.arial20bold.file;
inline constexpr stage::Vec2 HAND_LINE_AT{24, 97};
inline constexpr float HAND_LINE_MAX_WIDTH = 272;
inline constexpr stage::Vec2 HAND_LINE_ANCHOR{0, 0.5f};
inline constexpr float HAND_LINE_SCALE = 0.9f;
inline constexpr const char* HAND_LINE_GAP = "  ";

// --- Captions of the board -----------------------------------------------------------
inline constexpr const char* NEXT_HAND_MESSAGE = "You will be dealt\nin the next available hand";
inline constexpr const char* AVATAR_MESSAGE = "Avatar will be changed\nwhen you re-enter the room";
inline constexpr const char* WAITING_MESSAGE = "Waiting for players";
inline constexpr const char* WINNER_MESSAGE = "WINNER: %s\n%s\nPOT SIZE: %s";
// With several pots each announcement names its pot.
inline constexpr const char* WINNER_POT_MESSAGE = "WINNER: %s\n%s\n%s: %s";
// A pot shared by several winners: the pot, the hand, then every share.
inline constexpr const char* SPLIT_MESSAGE = "SPLIT POT: %s\n%s\n%s";
inline constexpr const char* SPLIT_POT_MESSAGE = "SPLIT %s: %s\n%s\n%s";
inline constexpr const char* MAIN_POT_NAME = "MAIN POT";
inline constexpr const char* SIDE_POT_NAME = "SIDE POT %d";
inline constexpr const char* SHARE_ITEM = "%s %s";
inline constexpr const char* SHARE_SEPARATOR = " / ";
// One share a line: two long names side by side would be wider than the board message's
// box between the human's cards and the right-hand seats' cards.
inline constexpr int SHARES_PER_LINE = 1;
inline constexpr const char* FOLD_WIN_MESSAGE = "%s wins %s";
inline constexpr const char* FOLD_WIN_HUMAN_MESSAGE = "You win %s";  // to the player, whatever its name
// The turn clock's move for the human, by the action it made.
inline constexpr const char* TIMED_OUT_FOLD_MESSAGE = "Time's up: you fold";
inline constexpr const char* TIMED_OUT_CHECK_MESSAGE = "Time's up: you check";
// Short notices of the seats, one line each.
inline constexpr const char* SITS_DOWN_MESSAGE = "%s sits down";
inline constexpr const char* LEAVES_MESSAGE = "%s leaves the table";
inline constexpr int NOTICE_LINES = 3;  // notices of one moment shown together, at most
inline constexpr const char* STAGE_MESSAGES[4] = {"", "Flop", "Turn", "River"};

// --- Timings (seconds) -------------------------------------------------------------
inline constexpr float WINNER_DELAY = 5.0f;
inline constexpr float PICKER_SLIDE = 0.2f;
inline constexpr float BOARD_GROW = 0.5f;
inline constexpr float BOARD_STAY = 8.0f;
inline constexpr float BOARD_FADE = 0.5f;
inline constexpr float NOTICE_STAY = 2.5f;  // a notice's stay, instead of BOARD_STAY
inline constexpr float ARRIVAL_DIM_WAIT = 5.0f;
inline constexpr float ARRIVAL_DIM_FADE = 0.5f;
inline constexpr unsigned char ARRIVAL_DIM_OPACITY = 128;
inline constexpr float DEAL_STEP = 0.2f;
inline constexpr float DEAL_FLIGHT = 0.2f;
inline constexpr float FAN_SECONDS = 0.2f;
inline constexpr stage::Vec2 FAN_SHIFT{10, 0};
inline constexpr float FAN_FIRST_TURN = -15.0f;
inline constexpr float FAN_SECOND_TURN = 20.0f;
inline constexpr float BET_FLIGHT = 0.5f;
inline constexpr float POT_WAIT = 1.0f;
inline constexpr float POT_FLIGHT = 0.5f;
inline constexpr float POT_SOUND_DELAY = 1.0f;
inline constexpr float WINNINGS_FLIGHT = 1.0f;
inline constexpr float FOLD_WIN_DELAY = 2.0f;
inline constexpr float FOLD_WIN_NEXT_DEAL = 1.5f;
inline constexpr float SHOWDOWN_CARD_MOVE = 0.2f;
// A seat's shown cards lie on its avatar, smaller than in play, between the top of the
// name and chips strip (the widget's centre - 21) and the foot of the risen hand name
// (centre + 56), so that all three stay readable.
inline constexpr stage::Vec2 SHOWDOWN_CARD_OFFSET{30, 18};
inline constexpr float SHOWDOWN_CARD_SCALE = 0.5f;
inline constexpr float NEWCOMER_FADE = 0.5f;
inline constexpr float LEAVE_TRANSITION = 0.5f;

// --- Board cards ---------------------------------------------------------------------
inline constexpr float BOARD_Y = 250;
inline constexpr double FLOP_X = 380;
inline constexpr double FLOP_GAP = 5;
inline constexpr double CARD_SCALE = 0.6;
inline constexpr float TURN_X = 580.4f;
inline constexpr float RIVER_X = 647.2f;

// Z-orders of the table's own layers.
inline constexpr int Z_WINNER_WIDGET = 1;
inline constexpr int Z_FLYING = 2;

}  // namespace table_layout
