#pragma once
// The arithmetic of the hourly chip bonus, apart from the button that shows it: how many
// seconds are left after time away, and the countdown's caption.
//
// Where it departs from what a reader may assume: a stored time stamp later than now (a
// clock set back, or a value written by another device) counts as no time elapsed, so
// the bonus is never granted early and the countdown never shows a negative time; a
// stored remainder outside 0..3600 reads as a full hour.

#include <string>

namespace poker {

struct BonusCountdown {
    static constexpr int kPeriodSeconds = 3600;

    // Seconds left, from what was stored (`remaining` at `stamp`) and the time now.
    static int restore(int storedRemaining, long long stamp, long long now);
    // "in MM:SS" while counting.
    static std::string caption(int remaining);
    static constexpr const char* kReadyCaption = "Collect!";
};

}  // namespace poker
