#pragma once
// The names of the computer opponents' playing styles as profiles store them, and the
// "Opponents" setting. The styles themselves are the engine's (engine/PlayingStyle.h); an
// engine test keeps the two lists the same.

#include <array>
#include <string>

namespace poker {

inline constexpr std::array<const char*, 6> PLAYING_STYLE_NAMES{
    "Classic", "Tight-aggressive", "Loose-aggressive", "Tight-passive", "Loose-passive", "Rock",
};

inline bool isPlayingStyleName(const std::string& name) {
    for (const char* known : PLAYING_STYLE_NAMES) {
        if (name == known) return true;
    }
    return false;
}

// How the computer opponents play: all Classic (the default), or each its own stored style.
enum OpponentsMode { OPPONENTS_CLASSIC = 0, OPPONENTS_MIXED = 1 };

}  // namespace poker
