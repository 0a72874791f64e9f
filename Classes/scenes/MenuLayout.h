#pragma once
// The menu's screen: positions on the 1024 x 600 design surface, images, fonts and
// captions, and the chip flight of a collected bonus.

#include "stage/base/Geometry.h"

namespace poker::menu_layout {

constexpr const char* BACKGROUND = "menu/bg.png";
constexpr stage::Vec2 BACKGROUND_POSITION{512.0f, 300.0f};

constexpr stage::Vec2 LEVEL_PANEL_POSITION{243.0f, 562.0f};
constexpr stage::Vec2 LEVEL_PANEL_ANCHOR{0.0f, 0.5f};

constexpr const char* CHIPS_PLATE = "menu/score.png";
constexpr stage::Vec2 CHIPS_PLATE_POSITION{478.0f, 562.0f};
constexpr stage::Vec2 CHIPS_PLATE_ANCHOR{0.0f, 0.5f};
constexpr const char* CHIPS_FONT = "fonts/arial16b_white.fnt";
constexpr float CHIPS_LABEL_X = 240.0f;  // in the plate; y is half the plate's height
constexpr stage::Vec2 CHIPS_LABEL_ANCHOR{1.0f, 0.5f};

constexpr stage::Vec2 BONUS_POSITION{180.0f, 65.0f};

// The chips that fly from the bonus button to the chips plate.
constexpr const char* CHIP_IMAGE = "menu/chips/%d.png";
constexpr int CHIP_COUNT = 3;
constexpr float CHIP_SCALE = 0.6f;
constexpr stage::Vec2 CHIP_FLIGHT_END{691.0f, 563.0f};
constexpr float CHIP_FLIGHT_SPEED = 700.0f;     // design units per second
constexpr float CHIP_FLIGHT_TOP = 480.0f;       // height of both control points
constexpr float CHIP_FADE_SECONDS = 0.01f;
constexpr float CHIP_STAGGER_DIVISOR = 5.0f;    // chip i waits i x flight / 5
constexpr unsigned long long BONUS_CHIPS_PER_LEVEL = 1000;

constexpr const char* BUTTON_FONT = "fonts/at40b.fnt";
constexpr const char* PLAY_IMAGE = "menu/button.png";
constexpr const char* PLAY_PRESSED_IMAGE = "menu/button-pressed.png";
constexpr const char* PLAY_TITLE = "Play";
constexpr stage::Vec2 PLAY_POSITION{512.0f, 65.0f};

// The icon buttons: image, image while pressed, position.
struct IconButton {
    const char* image;
    const char* darkImage;
    stage::Vec2 position;
};
constexpr IconButton FEEDBACK{"menu/ic_feedback.png", "menu/ic_feedback_dark.png", {958.0f, 420.0f}};
constexpr IconButton HELP{"menu/ic_help.png", "menu/ic_help_dark.png", {58.0f, 420.0f}};
constexpr IconButton LEADERBOARDS{"menu/ic_leaders.png", "menu/ic_leaders_dark.png", {844.0f, 537.0f}};
constexpr IconButton MORE_GAMES{"menu/ic_moregames.png", "menu/ic_moregames_dark.png", {105.0f, 495.0f}};
constexpr IconButton SETTINGS{"menu/ic_settings.png", "menu/ic_settings_dark.png", {185.0f, 537.0f}};
constexpr IconButton STATISTICS{"menu/ic_statistics.png", "menu/ic_statistics_dark.png", {920.0f, 495.0f}};

// Menu to table.
constexpr float TABLE_TRANSITION_SECONDS = 0.5f;
// Clicks closer than this (in whole seconds) to the last accepted one are guarded.
constexpr long long CLICK_GUARD_SECONDS = 1;

}  // namespace poker::menu_layout
