/*
 * Compile-time colour constants grouped by use: table and room, gold trim, panels and dialogs,
 * cards, buttons and shadow. All are opaque except the shadow.
 */
#pragma once

#include "Rgba.h"

// The colours every picture shares, so the screens look like one card room.
namespace assetgen::palette {

// hex() splits the value into red, green and blue bytes and divides each by 255, so this one
// becomes about 0.055, 0.478 and 0.263.
inline constexpr Rgba FELT = Rgba::hex(0x0E7A43);
inline constexpr Rgba FELT_DARK = Rgba::hex(0x064A28);
inline constexpr Rgba FELT_LINE = Rgba::hex(0x49B06F);
inline constexpr Rgba RAIL = Rgba::hex(0x3A2417);
inline constexpr Rgba RAIL_DARK = Rgba::hex(0x1E120B);
inline constexpr Rgba ROOM = Rgba::hex(0x12201E);
inline constexpr Rgba ROOM_DARK = Rgba::hex(0x070D0C);

inline constexpr Rgba GOLD = Rgba::hex(0xE2B857);
inline constexpr Rgba GOLD_LIGHT = Rgba::hex(0xFFE08A);
inline constexpr Rgba GOLD_DARK = Rgba::hex(0x9A7428);

inline constexpr Rgba PANEL = Rgba::hex(0x1A2227);      // seat forms, plates
inline constexpr Rgba PANEL_EDGE = Rgba::hex(0x4C5E66);
inline constexpr Rgba CREAM = Rgba::hex(0xF6F0E1);      // dialogs
inline constexpr Rgba CREAM_DARK = Rgba::hex(0xE3D7BC);
inline constexpr Rgba BROWN = Rgba::hex(0x4B2E1A);      // text on cream

inline constexpr Rgba CARD_WHITE = Rgba::hex(0xFCFCFA);
inline constexpr Rgba CARD_EDGE = Rgba::hex(0xB9BDC2);
inline constexpr Rgba SUIT_RED = Rgba::hex(0xD0252F);
inline constexpr Rgba SUIT_BLACK = Rgba::hex(0x1B1F24);
inline constexpr Rgba SUIT_BLUE = Rgba::hex(0x1D5FC4);
inline constexpr Rgba SUIT_GREEN = Rgba::hex(0x1E8A3A);

inline constexpr Rgba ACTION_GREEN = Rgba::hex(0x1F8F4E);
inline constexpr Rgba ACTION_BLUE = Rgba::hex(0x1D6FA8);
inline constexpr Rgba ACTION_RED = Rgba::hex(0xB3312C);
inline constexpr Rgba DISABLED = Rgba::hex(0x5D6468);

// Built from channel values directly, with straight alpha: at full coverage, ordinary blending
// leaves 55% of the colour beneath.
inline constexpr Rgba SHADOW = Rgba(0, 0, 0, 0.45f);

}  // namespace assetgen::palette
