// The "Opponents" setting: how the computer opponents play.
#include "profile/GameStore.h"
#include "profile/Settings.h"

namespace {
constexpr const char* OPPONENTS_KEY = "opponents";
}  // namespace

poker::OpponentsMode Settings::getOpponents() {
    const std::int64_t stored = poker::GameStore::get().getInteger(OPPONENTS_KEY, poker::OPPONENTS_CLASSIC);
    // Only a stored 1 gives OPPONENTS_MIXED. Anything else, such as 7, falls to OPPONENTS_CLASSIC,
    // so callers get one of the two modes and no stray integer.
    return stored == poker::OPPONENTS_MIXED ? poker::OPPONENTS_MIXED : poker::OPPONENTS_CLASSIC;
}

void Settings::setOpponents(poker::OpponentsMode mode) {
    poker::GameStore::get().setInteger(OPPONENTS_KEY, mode);
}
