#pragma once
// The layout, captions and ranges of the settings dialog and of its stakes and speed
// dialog. Places are in the background's coordinates; toggle offsets count from the
// design screen's centre, as the toggle menu does.

#include <climits>
#include <cstdint>

#include "dialogs/DialogLayout.h"
#include "stage/base/Geometry.h"

namespace poker::settings_layout {

// The six buttons that open the sub-dialogs, in the order the dialog keeps them.
enum SettingsButton {
    NICK_NAME = 0,
    CARD_BACKS,
    CARD_STYLE,
    RESET_STATS,
    AVATARS,
    STAKES_SPEED,
    SETTINGS_BUTTON_COUNT
};

struct ButtonLook {
    const char* title;
    dialog_layout::Place place;
};

inline constexpr ButtonLook BUTTONS[SETTINGS_BUTTON_COUNT] = {
    {"Nick name", {0.0f, 160.0f, 70.0f}},
    {"Card backs", {0.5f, 0.0f, 70.0f}},
    {"Card style", {0.0f, 560.0f, 70.0f}},
    {"Reset stats", {0.0f, 160.0f, 140.0f}},
    {"Avatars", {0.5f, 0.0f, 140.0f}},
    {"Stakes/Speed", {0.0f, 560.0f, 140.0f}},
};

struct ToggleLook {
    const char* title;
    stage::Vec2 offset;
};

// The settings dialog's switches, four rows 40 apart: two columns of two rows, then the
// two long captions (the unlimited time, every hand at a showdown) each on a row of its
// own. The top row is what the table shows.
enum SettingsToggle {
    NO_TIMER = 0,
    AUTO_REFILL,
    SOUND,
    HAND_NAME,
    WIN_CHANCE,
    SHOW_ALL_HANDS,
    SETTINGS_TOGGLE_COUNT
};

inline constexpr ToggleLook TOGGLES[SETTINGS_TOGGLE_COUNT] = {
    {"Unlimited time for move", {-400.0f, -8.0f}},
    {"Auto refill chips", {-400.0f, 32.0f}},
    {"Sound effects", {-80.0f, 32.0f}},
    {"Name my hand", {-400.0f, 72.0f}},
    {"Win chance", {-80.0f, 72.0f}},
    {"Show all hands at showdown", {-400.0f, -48.0f}},
};

// The number of players: a linear picker with its label to the left.
inline constexpr stage::Vec2 PLAYERS_PICKER_AT{310.0f, 185.0f};  // lower left corner
inline constexpr float PLAYERS_PICKER_SCALE = 0.8f;
inline constexpr int MIN_PLAYERS = 2;
inline constexpr int MAX_PLAYERS = 9;
inline constexpr stage::Vec2 PLAYERS_LABEL_AT{95.0f, 210.0f};
inline constexpr float PLAYERS_LABEL_SCALE = 0.6f;
inline constexpr const char* PLAYERS_FORMAT = "Max. players: %lld";

// --- Stakes and speed ---------------------------------------------------------------
// Label widths are on screen (after the label's scale), so the longest stakes fit one line.

inline constexpr stage::Vec2 STAKES_LABEL_AT{360.0f, 335.0f};
inline constexpr float STAKES_LABEL_WIDTH = 450.0f;
inline constexpr float STAKES_LABEL_SCALE = 0.8f;
inline constexpr stage::Vec2 STAKES_PICKER_AT{360.0f, 275.0f};  // the picker's centre
// Stakes from the smallest big blind up to the player's chips, but never past what an
// int holds: the table's big blind and the opponents' bet arithmetic are int-sized.
inline constexpr std::uint64_t MIN_STAKE = 50;
inline constexpr std::uint64_t MAX_STAKE = INT_MAX;
// From this big blind on, the label shows short amounts ("12K").
inline constexpr std::uint64_t SHORT_STAKES_FROM = 10000;
inline constexpr const char* STAKES_SHORT_FORMAT = "Stakes: %s / %s";
inline constexpr const char* STAKES_FORMAT = "Stakes: %lld / %lld";

inline constexpr const char* SPEED_CAPTION = "Game speed";
inline constexpr stage::Vec2 SPEED_CAPTION_AT{360.0f, 210.0f};
inline constexpr float SPEED_CAPTION_WIDTH = 450.0f;
inline constexpr float SPEED_CAPTION_SCALE = 0.7f;

// By GameSpeed: slow, normal, fast.
inline constexpr int SPEED_COUNT = 3;
inline constexpr ToggleLook SPEED_TOGGLES[SPEED_COUNT] = {
    {"Slow", {-400.0f, -135.0f}},
    {"Normal", {-200.0f, -135.0f}},
    {"Fast", {0.0f, -135.0f}},
};

// How the computer opponents play, below the speed: by OpponentsMode, Classic and Mixed.
inline constexpr const char* OPPONENTS_CAPTION = "Opponents";
inline constexpr stage::Vec2 OPPONENTS_CAPTION_AT{360.0f, 105.0f};
inline constexpr int OPPONENTS_COUNT = 2;
inline constexpr ToggleLook OPPONENTS_TOGGLES[OPPONENTS_COUNT] = {
    {"Classic", {-400.0f, -240.0f}},
    {"Mixed", {-200.0f, -240.0f}},
};

}  // namespace poker::settings_layout
