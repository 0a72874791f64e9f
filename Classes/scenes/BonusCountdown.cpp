/*
 * Works out the bonus countdown from plain numbers, without reading a clock or the store itself.
 */
#include "scenes/BonusCountdown.h"

#include <cstdio>

namespace poker {

int BonusCountdown::restore(int storedRemaining, long long stamp, long long now) {
    if (storedRemaining < 0 || storedRemaining > kPeriodSeconds) storedRemaining = kPeriodSeconds;
    const long long elapsed = now > stamp ? now - stamp : 0;
    if (elapsed > kPeriodSeconds) return 0;
    // 1800 seconds stored 600 seconds ago leave 1200.
    const long long left = storedRemaining - elapsed;
    return left > 0 ? static_cast<int>(left) : 0;
}

std::string BonusCountdown::caption(int remaining) {
    if (remaining < 0) remaining = 0;
    char text[32];
    // 75 gives "in 01:15", and a full hour gives "in 60:00".
    std::snprintf(text, sizeof text, "in %02d:%02d", remaining / 60, remaining % 60);
    return text;
}

}  // namespace poker
