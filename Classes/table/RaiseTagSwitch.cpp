/*
 * Saves the tag on the first report of the maximum and returns it on the first lower value; after
 * that the caller's own tag passes through unchanged.
 */
#include "table/RaiseTagSwitch.h"

#include "table/ActionButtons.h"

namespace poker {

int RaiseTagSwitch::onPickerValue(unsigned long long value, unsigned long long maxValue, int currentTag) {
    if (value == maxValue) {
        if (!switched_) {
            switched_ = true;
            saved_ = currentTag;
        }
        return RAISE_TAG_ALL_IN;
    }
    if (switched_) {
        switched_ = false;
        return saved_;
    }
    return currentTag;
}

void RaiseTagSwitch::clear() {
    switched_ = false;
    saved_ = 0;
}

}  // namespace poker
