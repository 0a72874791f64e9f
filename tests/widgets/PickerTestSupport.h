#pragma once
// What the picker tests share: a listener that records what it is told, and a handler
// under the pickers that sees the touches they leave.

#include <vector>

#include "stage/input/TouchHandler.h"
#include "widgets/NumberPicker.h"
#include "widgets/NumberPickerListener.h"

struct RecordingPickerListener : poker::NumberPickerListener {
    void onNumberPickerValueChanged(poker::NumberPicker* picker, unsigned long long value) override {
        pickers.push_back(picker);
        values.push_back(value);
    }
    std::vector<poker::NumberPicker*> pickers;
    std::vector<unsigned long long> values;
};

// Claims every touch it is offered; registered behind the pickers (higher priority number).
struct TouchCatcher : stage::TouchHandler {
    bool onTouchBegan(const stage::Touch&) override {
        ++began;
        return true;
    }
    int began = 0;
};
