#pragma once
// The settings hub, opened from the menu and the table: six switches (unlimited time
// for a move, automatic chip refill, sound, the name of the human's hand and the chance
// to win beside it, every hand shown at a showdown), the number of players at the table,
// and six buttons that open the sub-dialogs on top of it (nick name, card backs, card style,
// reset statistics, avatars, stakes and speed). The switches are stored at once, the
// number of players when the dialog leaves the screen; the openers re-read the settings
// when it has been dismissed. It always closes with code 0.
//
// What a reader might not assume:
//   - The one "Sound effects" switch turns music and effects on and off together, and
//     its click plays after the change, so switching sound off clicks silently.
//   - Sub-dialogs have this dialog as their parent and no listener; meanwhile this
//     dialog's buttons, switches and picker take no touches.
//
// Main thread only.

#include "dialogs/BaseDialog.h"
#include "dialogs/SettingsLayout.h"
#include "widgets/NumberPickerListener.h"

namespace stage {
class BitmapLabel;
}

namespace poker {

class NumberPickerHor;

class DialogSettings : public BaseDialog, public NumberPickerListener {
public:
    static DialogSettings* create(stage::Layer* parent);
    bool initWithParent(stage::Layer* parent);

    void onButtonClicked(stage::Node* sender, stage::ControlEvent event) override;
    void onMenuClicked(stage::MenuItem* sender) override;
    void onNumberPickerValueChanged(NumberPicker* picker, unsigned long long value) override;
    // Stores the number of players, then leaves as every dialog does.
    void onExit() override;

    stage::ControlButton* getButton(settings_layout::SettingsButton button) const { return buttons_[button]; }
    stage::MenuItemToggle* getToggle(settings_layout::SettingsToggle toggle) const { return toggles_[toggle]; }
    NumberPickerHor* getPlayersPicker() const { return playersPicker_; }
    stage::BitmapLabel* getPlayersLabel() const { return playersLabel_; }

protected:
    DialogSettings() = default;

private:
    void openSubDialog(settings_layout::SettingsButton button);
    void switchSound(bool on);

    // Children of the background.
    stage::ControlButton* buttons_[settings_layout::SETTINGS_BUTTON_COUNT] = {};
    stage::MenuItemToggle* toggles_[settings_layout::SETTINGS_TOGGLE_COUNT] = {};
    NumberPickerHor* playersPicker_ = nullptr;
    stage::BitmapLabel* playersLabel_ = nullptr;
};

}  // namespace poker
