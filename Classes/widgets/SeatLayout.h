#pragma once
// The seat widget's pictures, fonts, captions and measures, in the widget's own space
// (origin at the form's bottom-left corner).

#include <array>

#include "assets/AssetNames.h"
#include "stage/base/Geometry.h"
#include "widgets/SeatTypes.h"

namespace poker::seat {

// --- Pictures and fonts -----------------------------------------------------------------
inline constexpr const char* FORM_IMAGE = assets::SEAT.form;
inline constexpr const char* GLOW_IMAGE = assets::SEAT.glow;
inline constexpr const char* RING_IMAGE = assets::SEAT.ring;
inline constexpr const char* TIMER_IMAGE = assets::SEAT.timer;
inline constexpr const char* ARROW_IMAGE = assets::SEAT.arrow;
inline constexpr const char* AVATAR_IMAGE = assets::AVATARS.pattern;
inline constexpr const char* AVATAR_DARK_IMAGE = assets::AVATARS.darkPattern;
inline constexpr const char* LABEL_FONT = assets::FONTS.arial16yellow.file;
inline constexpr const char* SAY_FONT = assets::FONTS.arial20bold.file;
inline constexpr const char* HINT_FONT = assets::FONTS.arial40yellow.file;

// --- Looks --------------------------------------------------------------------------------
enum class Plate { Normal, Dark, Light };

struct Look {
    const char* form;
    Plate plate;
    bool darkAvatar;
    bool ring;
    bool glow;
};

// Indexed by PlayerState.
inline constexpr std::array<Look, 4> LOOKS = {{
    {assets::SEAT.form, Plate::Normal, false, false, false},       // PLAYER_NORMAL
    {assets::SEAT.formDark, Plate::Dark, true, false, false},     // PLAYER_OUT
    {assets::SEAT.formLight, Plate::Light, false, true, false},   // PLAYER_TURN
    {assets::SEAT.formLight, Plate::Light, false, false, true},   // PLAYER_WINNER
}};

struct PlateLook {
    const char* image;
    stage::Rect capInsets;
    stage::Vec2 position;  // of its top-right corner (anchor (1, 1))
};

// Indexed by Plate.
inline constexpr std::array<PlateLook, 3> PLATES = {{
    {assets::SEAT.frame, stage::Rect(5, 3, 2, 8), stage::Vec2(57, 48)},
    {assets::SEAT.frameDark, stage::Rect(5, 3, 2, 8), stage::Vec2(57, 48)},
    {assets::SEAT.frameLight, stage::Rect(5, 5, 2, 6), stage::Vec2(57, 49)},
}};

// Indexed by PlayerRole; ROLE_NONE has no icon.
inline constexpr std::array<const char*, 4> ROLE_ICONS = {nullptr, assets::SEAT.dealer, assets::SEAT.bigBlind,
                                                        assets::SEAT.smallBlind};

// --- Measures -------------------------------------------------------------------------
inline constexpr int SEAT_COUNT = 9;
inline constexpr stage::Vec2 AVATAR_POSITION(75, 88);
inline constexpr stage::Size NAME_BOX(70, 20);
inline constexpr stage::Vec2 NAME_BOX_POSITION(57, 25);
inline constexpr float GLOW_SHIFT = 20;  // from the form's middle, away from the table's side
inline constexpr float GLOW_Y = 40;
inline constexpr float RING_Y = 87;
inline constexpr float RING_TURN_SECONDS = 2;
inline constexpr float RING_TURN_DEGREES = 180;
inline constexpr stage::Vec2 ROLE_ICON_POSITION(120, 55);
inline constexpr stage::Vec2 TIMER_ICON_POSITION(120, 125);
inline constexpr stage::Vec2 TIMER_LABEL_POSITION(22, 22);

// The speech bubble rises from the middle, stays, then fades. It is one line, shrunk when
// wider than the form's visible frame, so that the top row's seats (135 apart) keep
// their hand names apart.
inline constexpr float SAY_MAX_WIDTH = 128;
// Risen, the top row's bubbles end just under the level bar.
inline constexpr stage::Vec2 SAY_RISE(0, 56);
inline constexpr float SAY_RISE_SECONDS = 0.5f;
inline constexpr float SAY_STAY_SECONDS = 10;
inline constexpr float SAY_FADE_SECONDS = 1;

// --- Turn timer ------------------------------------------------------------------------
inline constexpr int TIMER_SECONDS = 30;
inline constexpr int TIMER_SOUND_FROM = 10;  // the tick sounds on 10 ... 0
inline constexpr float TIMER_TICK_SECONDS = 1;
inline constexpr int TIMER_ACTION_TAG = 0x7A11;

// --- Mirroring: avatars drawn facing right turn on the right side of the table, those
// drawn facing left on the left side; the top seat faces everyone.
inline constexpr int FIRST_RIGHT_SEAT = 5;  // seats 5 ... 8
inline constexpr int LAST_LEFT_SEAT = 3;    // seats 0 ... 3
inline constexpr std::array<int, 8> AVATARS_FACING_RIGHT = {1, 2, 3, 4, 10, 11, 12, 13};
inline constexpr std::array<int, 3> AVATARS_FACING_LEFT = {7, 8, 9};

// --- Player hints ------------------------------------------------------------------------
// On two lines, so that beside the human's seat it ends before the board message's box.
inline constexpr const char* HINT_AVATAR = "Your\navatar";
inline constexpr const char* HINT_CHIPS = "Your chips";
inline constexpr float HINT_SECONDS = 5;
inline constexpr int HINT_TAG = 0x41A7;  // every part of the hints
inline constexpr float HINT_AVATAR_GAP = 5;
// Seats 0 ... 3 (hints to the right of the seat).
inline constexpr stage::Vec2 HINT_LEFT_AVATAR_ARROW(110, 90);
inline constexpr stage::Vec2 HINT_LEFT_CHIPS_ARROW(45, 28);
inline constexpr float HINT_LEFT_CHIPS_ROTATION = 45;
inline constexpr float HINT_LEFT_CHIPS_SHIFT_X = 15;
// Lifted from under the arrow so that the human's "Your chips" clears the call and check
// buttons below the seat.
inline constexpr float HINT_LEFT_CHIPS_LIFT = 5;
// Seats 4 ... 8 (hints to the left of the seat).
inline constexpr stage::Vec2 HINT_RIGHT_AVATAR_ARROW(40, 90);
inline constexpr stage::Vec2 HINT_RIGHT_CHIPS_ARROW(45, 20);
inline constexpr float HINT_RIGHT_CHIPS_ROTATION = 125;
inline constexpr float HINT_RIGHT_CHIPS_SHIFT_X = 30;

}  // namespace poker::seat
