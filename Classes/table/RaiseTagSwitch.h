#pragma once
// Remembers the raise button's tag while the bet picker stands at its maximum, where a
// confirm goes all in. The switch is stored once, when the picker first reaches the top,
// so a second report of the maximum (a second "ALL IN" tap) cannot store the all-in tag
// as the one to restore; the table clears it at the start of every decision, so nothing
// of an earlier turn is restored later.

namespace poker {

class RaiseTagSwitch {
public:
    // The tag the raise button should carry after the picker reported `value`.
    int onPickerValue(unsigned long long value, unsigned long long maxValue, int currentTag);
    // A new decision: forget any saved tag.
    void clear();
    bool isSwitched() const { return switched_; }

private:
    bool switched_ = false;
    int saved_ = 0;
};

}  // namespace poker
