#include "engine/PlayingStyle.h"

#include <cctype>

namespace poker {

namespace {

// The style table. Strength thresholds before the flop are pre-flop table strengths
// (0.32 .. 0.86; the best 10% of hands are above 0.62, the best 30% above 0.555, half above
// 0.50); after the flop they are chances of beating every opponent at once.
std::vector<PlayingStyle> makeStyles() {
    // clang-format off
    return {
        // name, key, classic,
        //   openEarly, openLate, blend, openRaise, steal, callRaise, threeBet, threeBetRate, threeBetBluff,
        //   valueBet, betRate, raiseValue, raiseRate, semiBluff, bluff, callMargin, stickiness, betPot
        {"Classic", "classic", true,
            0, 0, 0, 0, 0, 0, 0, 0, 0,
            0, 0, 0, 0, 0, 0, 0, 0, 0},
        {"Tight-aggressive", "tag", false,
            0.620, 0.555, 0.030, 0.900, 0.100, 0.050, 0.660, 0.700, 0.030,
            0.450, 0.850, 0.750, 0.600, 0.600, 0.450, 0.360, 0.000, 1.000},
        {"Loose-aggressive", "lag", false,
            0.600, 0.530, 0.040, 0.850, 0.250, 0.030, 0.620, 0.600, 0.080,
            0.450, 0.850, 0.700, 0.600, 0.700, 0.550, 0.150, 0.030, 0.800},
        {"Tight-passive", "tight-passive", false,
            0.625, 0.570, 0.030, 0.150, 0.000, 0.040, 0.750, 0.400, 0.000,
            0.650, 0.400, 0.850, 0.300, 0.100, 0.100, 0.200, 0.030, 0.500},
        {"Loose-passive", "loose-passive", false,
            0.560, 0.505, 0.050, 0.080, 0.000, 0.020, 0.780, 0.300, 0.000,
            0.650, 0.350, 0.850, 0.250, 0.100, 0.080, -0.050, 0.150, 0.500},
        {"Rock", "rock", false,
            0.660, 0.620, 0.020, 0.700, 0.000, 0.030, 0.700, 0.600, 0.000,
            0.600, 0.600, 0.800, 0.500, 0.200, 0.200, 0.250, 0.000, 0.600},
    };
    // clang-format on
}

bool sameIgnoringCase(const std::string& a, const char* b) {
    const std::string other(b);
    if (a.size() != other.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(other[i]))) {
            return false;
        }
    }
    return true;
}

}  // namespace

const std::vector<PlayingStyle>& PlayingStyles::all() {
    static const std::vector<PlayingStyle> styles = makeStyles();
    return styles;
}

const PlayingStyle& PlayingStyles::classic() {
    return all().front();
}

const PlayingStyle* PlayingStyles::find(const std::string& nameOrKey) {
    for (const PlayingStyle& style : all()) {
        if (sameIgnoringCase(nameOrKey, style.name) || sameIgnoringCase(nameOrKey, style.key)) return &style;
    }
    return nullptr;
}

const PlayingStyle& PlayingStyles::forProfile(const std::string& profileStyle, bool mixed) {
    const PlayingStyle* style = mixed ? find(profileStyle) : nullptr;
    return style ? *style : classic();
}

}  // namespace poker
