/*
 * Each setter samples the combined state before storing its flag, so changed() can compare old
 * with new and stay silent when they match.
 */
#include "nineseats/ForegroundTracker.h"

namespace desktop {

void ForegroundTracker::setMinimised(bool minimised) {
    const bool was = isForeground();
    minimised_ = minimised;
    changed(was);
}

void ForegroundTracker::setFocused(bool focused) {
    const bool was = isForeground();
    focused_ = focused;
    changed(was);
}

void ForegroundTracker::changed(bool wasForeground) {
    if (isForeground() != wasForeground && onChange_) onChange_(isForeground());
}

}  // namespace desktop
