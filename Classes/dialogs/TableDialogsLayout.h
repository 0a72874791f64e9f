#pragma once
// The look of the three dialogs the table opens: the question dialogs' two buttons and
// message (leave the table, free chips), and the level-up picture with its cross, labels
// and star explosions. Positions are in the background's (or the picture's) coordinates.

#include "assets/AssetNames.h"
#include "stage/base/Geometry.h"

namespace poker {
namespace table_dialogs {

// A question with a refusing button on the left and a confirming one on the right.
inline constexpr stage::Vec2 NO_BUTTON_AT{170.0f, 70.0f};
inline constexpr stage::Vec2 YES_BUTTON_AT{410.0f, 70.0f};
inline constexpr const char* MESSAGE_FONT = assets::FONTS.arial50brown.file;
inline constexpr float MESSAGE_WIDTH = 475.0f;
inline constexpr stage::Vec2 MESSAGE_AT{285.0f, 185.0f};
inline constexpr float MESSAGE_SCALE = 0.8f;

inline constexpr const char* LEAVE_QUESTION = "Are you sure to leave the table?";
inline constexpr const char* LEAVE_YES = "Yes";
inline constexpr const char* LEAVE_NO = "No";
inline constexpr const char* FREE_CHIPS_QUESTION = "Get free %s chips?";
inline constexpr const char* FREE_CHIPS_YES = "OK";
inline constexpr const char* FREE_CHIPS_NO = "Not now";

// The level-up celebration.
inline constexpr const char* LEVEL_UP_PICTURE = assets::DIALOG.levelUp;
inline constexpr stage::Vec2 LEVEL_UP_CROSS_AT{505.0f, 325.0f};
inline constexpr const char* LEVEL_FONT = assets::FONTS.numbers80.file;
inline constexpr stage::Vec2 LEVEL_AT{280.0f, 175.0f};
inline constexpr const char* BONUS_FONT = assets::FONTS.arial35green.file;
inline constexpr stage::Vec2 BONUS_AT{280.0f, 75.0f};
inline constexpr stage::Vec2 BONUS_ANCHOR{0.0f, 0.5f};
// Touches in the first half second after opening are ignored, so a tap meant for the
// table does not close the celebration before it is seen.
inline constexpr float LEVEL_UP_DEAF_SECONDS = 0.5f;

inline constexpr const char* STAR_IMAGE = assets::MENU.star;
inline constexpr int EXPLOSION_PARTICLES = 200;
inline constexpr float EXPLOSION_SECONDS = 0.5f;
// The four explosions on the picture, each with the wait before it.
struct Explosion {
    float delayBefore;
    stage::Vec2 at;
};
inline constexpr Explosion EXPLOSIONS[] = {
    {0.1f, {-100.0f, 300.0f}},
    {0.0f, {200.0f, 400.0f}},
    {0.2f, {550.0f, 400.0f}},
    {0.0f, {700.0f, 300.0f}},
};

}  // namespace table_dialogs
}  // namespace poker
