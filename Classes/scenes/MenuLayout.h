#pragma once
// The menu's screen: positions on the 1024 x 600 design surface, images, fonts and
// captions, and the chip flight of a collected bonus.

#include "assets/AssetNames.h"
#include "stage/base/Geometry.h"

namespace poker::menu_layout {

constexpr const char* BACKGROUND = assets::MENU.background;
constexpr stage::Vec2 BACKGROUND_POSITION{512.0f, 300.0f};

constexpr stage::Vec2 LEVEL_PANEL_POSITION{243.0f, 562.0f};
constexpr stage::Vec2 LEVEL_PANEL_ANCHOR{0.0f, 0.5f};

constexpr const char* CHIPS_PLATE = assets::MENU.chipsPlate;
constexpr stage::Vec2 CHIPS_PLATE_POSITION{478.0f, 562.0f};
constexpr stage::Vec2 CHIPS_PLATE_ANCHOR{0.0f, 0.5f};
constexpr const char* CHIPS_FONT = assets::FONTS.arial16white.file;
constexpr float CHIPS_LABEL_X = 240.0f;  // in the plate; y is half the plate's height
constexpr stage::Vec2 CHIPS_LABEL_ANCHOR{1.0f, 0.5f};

constexpr stage::Vec2 BONUS_POSITION{180.0f, 65.0f};

// The chips that fly from the bonus button to the chips plate.
constexpr const char* CHIP_IMAGE = assets::MENU.chipPattern;
constexpr int CHIP_COUNT = 3;
constexpr float CHIP_SCALE = 0.6f;
constexpr stage::Vec2 CHIP_FLIGHT_END{691.0f, 563.0f};
constexpr float CHIP_FLIGHT_SPEED = 700.0f;     // design units per second
constexpr float CHIP_FLIGHT_TOP = 480.0f;       // height of both control points
constexpr float CHIP_FADE_SECONDS = 0.01f;
constexpr float CHIP_STAGGER_DIVISOR = 5.0f;    // chip i waits i x flight / 5
constexpr unsigned long long BONUS_CHIPS_PER_LEVEL = 1000;
// The amount collected floats up under the chips plate, right-aligned with the chips
// label, as the first chip lands; it stops short of the plate.
constexpr const char* GAIN_FONT = assets::FONTS.arial35green.file;
constexpr const char* GAIN_CAPTION = "+%s";
constexpr stage::Vec2 GAIN_POSITION{718.0f, 500.0f};
constexpr stage::Vec2 GAIN_ANCHOR{1.0f, 0.5f};
constexpr float GAIN_SCALE = 0.8f;
constexpr float GAIN_RISE = 24.0f;          // design units
constexpr float GAIN_RISE_SECONDS = 1.2f;
constexpr float GAIN_STAY_SECONDS = 0.6f;   // fully seen, before it fades during the rise

constexpr const char* BUTTON_FONT = assets::FONTS.at40bold.file;
constexpr const char* PLAY_IMAGE = assets::MENU.play;
constexpr const char* PLAY_PRESSED_IMAGE = assets::MENU.playPressed;
constexpr const char* PLAY_TITLE = "Play";
constexpr stage::Vec2 PLAY_POSITION{512.0f, 65.0f};

// The icon buttons: image, image while pressed, position.
struct IconButton {
    const char* image;
    const char* darkImage;
    stage::Vec2 position;
};
constexpr IconButton FEEDBACK{assets::MENU_ICON.feedback.path, assets::MENU_ICON.feedback.darkPath, {958.0f, 420.0f}};
constexpr IconButton HELP{assets::MENU_ICON.help.path, assets::MENU_ICON.help.darkPath, {58.0f, 420.0f}};
constexpr IconButton LEADERBOARDS{assets::MENU_ICON.leaders.path, assets::MENU_ICON.leaders.darkPath, {844.0f, 537.0f}};
constexpr IconButton MORE_GAMES{assets::MENU_ICON.moreGames.path, assets::MENU_ICON.moreGames.darkPath, {105.0f, 495.0f}};
constexpr IconButton SETTINGS{assets::MENU_ICON.settings.path, assets::MENU_ICON.settings.darkPath, {185.0f, 537.0f}};
constexpr IconButton STATISTICS{assets::MENU_ICON.statistics.path, assets::MENU_ICON.statistics.darkPath, {920.0f, 495.0f}};

// Menu to table.
constexpr float TABLE_TRANSITION_SECONDS = 0.5f;
// Clicks closer than this (in whole seconds) to the last accepted one are guarded.
constexpr long long CLICK_GUARD_SECONDS = 1;

}  // namespace poker::menu_layout
