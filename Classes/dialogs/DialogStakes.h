#pragma once
// The stakes and speed dialog, opened from the settings dialog: a picker for the big
// blind (the small blind is half of it) with the stakes written above it, three switches
// for the game speed of which exactly one is ticked, and two for how the opponents play
// (Classic or Mixed), one of them ticked. All are stored when the dialog leaves the
// screen, whether it was closed by the cross or the back key; there is no cancel. It
// always closes with code 0.
//
// What a reader might not assume:
//   - The picker offers 50 up to the player's chips (50 when the player has fewer), but
//     never more than INT_MAX, the largest big blind the table plays; a stored big blind
//     above that shows, and is kept, as INT_MAX. A stored one below 50 or above the
//     chips shows as it is and stays chosen until the handle is moved.
//   - Tapping the speed that is already ticked leaves it ticked.
//
// Main thread only.

#include <cstdint>
#include <string>

#include "dialogs/BaseDialog.h"
#include "dialogs/SettingsLayout.h"
#include "profile/GameSpeed.h"
#include "profile/StyleNames.h"
#include "widgets/NumberPickerListener.h"

namespace stage {
class BitmapLabel;
}

namespace poker {

class NumberPickerHor;

class DialogStakes : public BaseDialog, public NumberPickerListener {
public:
    static DialogStakes* create(stage::Layer* parent);
    bool initWithParent(stage::Layer* parent);

    // The picker's range for a player with `chips`.
    static std::uint64_t highestStake(std::uint64_t chips);
    // The label for a big blind.
    static std::string stakesText(std::uint64_t bigBlind);

    void onMenuClicked(stage::MenuItem* sender) override;
    void onNumberPickerValueChanged(NumberPicker* picker, unsigned long long value) override;
    // Leaves as every dialog does, then stores the stakes and the speed.
    void onExit() override;

    stage::BitmapLabel* getStakesLabel() const { return stakesLabel_; }
    stage::BitmapLabel* getSpeedCaption() const { return speedCaption_; }
    stage::MenuItemToggle* getSpeedToggle(int speed) const { return speedToggles_[speed]; }
    NumberPickerHor* getStakesPicker() const { return stakesPicker_; }
    std::uint64_t getChosenBigBlind() const { return bigBlind_; }
    int getChosenSpeed() const { return speed_; }
    stage::BitmapLabel* getOpponentsCaption() const { return opponentsCaption_; }
    stage::MenuItemToggle* getOpponentsToggle(int mode) const { return opponentsToggles_[mode]; }
    int getChosenOpponents() const { return opponents_; }

protected:
    DialogStakes() = default;

private:
    // Children of the background.
    stage::BitmapLabel* stakesLabel_ = nullptr;
    stage::BitmapLabel* speedCaption_ = nullptr;
    stage::MenuItemToggle* speedToggles_[settings_layout::SPEED_COUNT] = {};
    NumberPickerHor* stakesPicker_ = nullptr;
    std::uint64_t bigBlind_ = 0;
    int speed_ = GAME_SPEED_NORMAL;
    stage::BitmapLabel* opponentsCaption_ = nullptr;
    stage::MenuItemToggle* opponentsToggles_[settings_layout::OPPONENTS_COUNT] = {};
    int opponents_ = OPPONENTS_CLASSIC;
};

}  // namespace poker
