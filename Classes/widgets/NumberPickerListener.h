#pragma once
// Told by a bet amount picker (NumberPicker, NumberPickerHor) when the player changes its
// value: by dragging, by a shortcut button or by typing an amount.

namespace poker {

class NumberPicker;

class NumberPickerListener {
public:
    virtual ~NumberPickerListener() = default;
    virtual void onNumberPickerValueChanged(NumberPicker* picker, unsigned long long value) = 0;
};

}  // namespace poker
