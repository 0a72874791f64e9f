/*
 * Shows the stored settings as buttons, switches and a number picker, and routes each input to its
 * own handler. Button clicks open a sub-dialog and switch taps write to the settings at once,
 * while the picker only updates its label until onExit stores the number. Buttons and switches are
 * found by their index in the layout tables, which therefore have to keep the order of their
 * enums.
 */
#include "dialogs/DialogSettings.h"

#include <cstdio>

#include "dialogs/DialogCardBacks.h"
#include "dialogs/DialogCardStyle.h"
#include "dialogs/DialogChangeAvatar.h"
#include "dialogs/DialogNickName.h"
#include "dialogs/DialogResetStats.h"
#include "dialogs/DialogStakes.h"
#include "profile/Settings.h"
#include "sound/SFX.h"
#include "stage/text/BitmapLabel.h"
#include "stage/ui/ControlButton.h"
#include "stage/ui/MenuItemToggle.h"
#include "widgets/NumberPickerHor.h"

namespace poker {

namespace layout = settings_layout;

namespace {

template <class Dialog>
void showOn(stage::Layer* parent) {
    // When the sub-dialog cannot be built nothing opens, and this dialog stays as it is.
    if (Dialog* dialog = Dialog::create(parent)) dialog->show();
}

}  // namespace

DialogSettings* DialogSettings::create(stage::Layer* parent) {
    stage::Ref<DialogSettings> dialog = stage::adopt(new DialogSettings());
    if (!dialog->initWithParent(parent)) return nullptr;
    return dialog.autorelease();
}

bool DialogSettings::initWithParent(stage::Layer* parent) {
    if (!initWithSize(parent, DIALOG_BIG)) return false;
    setCrossShown(true);
    for (int i = 0; i < layout::SETTINGS_BUTTON_COUNT; ++i) {
        const stage::Vec2 at = placeOf(layout::BUTTONS[i].place);
        // The index is the button's identity: onButtonClicked casts it back to SettingsButton, so
        // moving a table row without its enum value would open the wrong sub-dialog.
        buttons_[i] = createButton(at.x, at.y, layout::BUTTONS[i].title, dialog_layout::SETTINGS_BUTTON_SCALE);
        if (!buttons_[i]) return false;
    }

    // The starting ticks, in the order of SettingsToggle. onMenuClicked looks switches up by that
    // enum, so a value out of place here would show one setting's state on another's switch. The
    // sound switch starts from the effects setting alone.
    const bool on[layout::SETTINGS_TOGGLE_COUNT] = {Settings::isNoTimer(), Settings::isAutoRefill(), Settings::isSFX(),
                                                    Settings::isHandName(), Settings::isWinChance(),
                                                    Settings::isShowAllHands()};
    std::vector<MenuEntry> entries;
    for (int i = 0; i < layout::SETTINGS_TOGGLE_COUNT; ++i) {
        toggles_[i] = createToggle(layout::TOGGLES[i].title, on[i]);
        if (!toggles_[i]) return false;
        entries.push_back({toggles_[i], layout::TOGGLES[i].offset});
    }
    if (!createMenu(entries)) return false;

    LabelOptions label;
    label.position = layout::PLAYERS_LABEL_AT;
    label.anchor = stage::Vec2(0.0f, 0.5f);
    label.scale = layout::PLAYERS_LABEL_SCALE;
    // Made before the picker that reports to this dialog, so that a reported value has a label to
    // go to.
    playersLabel_ = createLabel(label);
    if (!playersLabel_) return false;

    PickerOptions picker;
    picker.listener = this;
    picker.linear = true;
    picker.position = layout::PLAYERS_PICKER_AT;
    picker.scale = layout::PLAYERS_PICKER_SCALE;
    playersPicker_ = createPickerHor(picker);
    if (!playersPicker_) return false;
    // The limits go in before the stored number, so that it is set against the final range.
    playersPicker_->setMinValue(layout::MIN_PLAYERS);
    playersPicker_->setMaxValue(layout::MAX_PLAYERS);
    playersPicker_->setValue(static_cast<unsigned long long>(Settings::getMaxPlayers()));
    return true;
}

void DialogSettings::onButtonClicked(stage::Node* sender, stage::ControlEvent event) {
    // The base class sees every click first. The cross is left to it entirely and makes no click
    // sound here.
    BaseDialog::onButtonClicked(sender, event);
    if (sender == getCrossButton()) return;
    SFX::playClick();
    for (int i = 0; i < layout::SETTINGS_BUTTON_COUNT; ++i) {
        if (sender == buttons_[i]) openSubDialog(static_cast<layout::SettingsButton>(i));
    }
}

void DialogSettings::openSubDialog(layout::SettingsButton button) {
    switch (button) {
        case layout::NICK_NAME: showOn<DialogNickName>(this); break;
        case layout::CARD_STYLE: showOn<DialogCardStyle>(this); break;
        case layout::CARD_BACKS: showOn<DialogCardBacks>(this); break;
        case layout::AVATARS: showOn<DialogChangeAvatar>(this); break;
        case layout::RESET_STATS: showOn<DialogResetStats>(this); break;
        case layout::STAKES_SPEED: showOn<DialogStakes>(this); break;
        // The count is no button. Naming it instead of using a default lets a compiler warn when a
        // new button has no case.
        case layout::SETTINGS_BUTTON_COUNT: break;
    }
}

void DialogSettings::onMenuClicked(stage::MenuItem* sender) {
    // Reads the state after the tap, 1 being ticked. It is a lambda so that the cast happens only
    // once the sender is known to be one of the switches; for another menu item the cast would be
    // invalid.
    const auto ticked = [sender] { return static_cast<stage::MenuItemToggle*>(sender)->getSelectedIndex() == 1; };
    if (sender == toggles_[layout::SOUND]) {
        switchSound(ticked());
    } else if (sender == toggles_[layout::AUTO_REFILL]) {
        Settings::setAutoRefill(ticked());
    } else if (sender == toggles_[layout::NO_TIMER]) {
        Settings::setNoTimer(ticked());
    } else if (sender == toggles_[layout::HAND_NAME]) {
        Settings::setHandName(ticked());
    } else if (sender == toggles_[layout::WIN_CHANCE]) {
        Settings::setWinChance(ticked());
    } else if (sender == toggles_[layout::SHOW_ALL_HANDS]) {
        Settings::setShowAllHands(ticked());
    } else {
        // A sender that is none of the switches changes nothing and makes no sound.
        return;
    }
    SFX::playClick();
}

void DialogSettings::switchSound(bool on) {
    // Both settings are written first, and the music then follows what the settings report. Off
    // pauses the background track; on resumes it when playingBg is set and otherwise starts it.
    Settings::setMusic(on);
    Settings::setSFX(on);
    if (!Settings::isMusic()) {
        SFX::pauseBg();
    } else if (SFX::playingBg) {
        SFX::resumeBg();
    } else {
        SFX::playBg();
    }
}

void DialogSettings::onNumberPickerValueChanged(NumberPicker*, unsigned long long value) {
    char text[64];
    // The value is passed as a long long, so the layout's format must hold exactly one conversion
    // of that size. Nothing is stored here, so stepping through several numbers leaves the setting
    // alone.
    std::snprintf(text, sizeof text, layout::PLAYERS_FORMAT, static_cast<long long>(value));
    if (playersLabel_) playersLabel_->setString(text);
}

void DialogSettings::onExit() {
    // Read from the picker before the base class does its own exit work. Without a picker the
    // stored number stays unchanged.
    if (playersPicker_) Settings::setMaxPlayers(static_cast<int>(playersPicker_->getValue()));
    BaseDialog::onExit();
}

}  // namespace poker
