/*
 * Lets the player choose the big blind, the game speed and the kind of opponents. The choices are
 * loaded into members when the dialog is built, changed there by the picker and the two switch
 * groups, and written to the settings together in onExit. Until then the settings keep their old
 * values, and however the dialog leaves the screen the choices are stored, as there is no way to
 * cancel them.
 */
#include "dialogs/DialogStakes.h"

#include <algorithm>
#include <cstdio>

#include "profile/NumberFormat.h"
#include "profile/PlayersBuilder.h"
#include "profile/Settings.h"
#include "sound/SFX.h"
#include "stage/text/BitmapLabel.h"
#include "stage/ui/MenuItemToggle.h"
#include "widgets/NumberPickerHor.h"

namespace poker {

namespace layout = settings_layout;

DialogStakes* DialogStakes::create(stage::Layer* parent) {
    stage::Ref<DialogStakes> dialog = stage::adopt(new DialogStakes());
    if (!dialog->initWithParent(parent)) return nullptr;
    return dialog.autorelease();
}

std::uint64_t DialogStakes::highestStake(std::uint64_t chips) {
    // A player with fewer chips than the smallest stake still gets that stake, which keeps the
    // picker's maximum from falling below its minimum.
    return std::clamp(chips, layout::MIN_STAKE, layout::MAX_STAKE);
}

std::string DialogStakes::stakesText(std::uint64_t bigBlind) {
    // Half the big blind, rounded down: 25 gives 12.
    const std::uint64_t smallBlind = bigBlind >> 1;
    char text[96];
    // The big blind alone picks the format, so both numbers are written the same way even though
    // the small blind is below the limit when the big blind just reaches it.
    if (bigBlind >= layout::SHORT_STAKES_FROM) {
        std::snprintf(text, sizeof text, layout::STAKES_SHORT_FORMAT, formatBigNumber(smallBlind).c_str(),
                      formatBigNumber(bigBlind).c_str());
    } else {
        std::snprintf(text, sizeof text, layout::STAKES_FORMAT, static_cast<long long>(smallBlind),
                      static_cast<long long>(bigBlind));
    }
    return text;
}

bool DialogStakes::initWithParent(stage::Layer* parent) {
    if (!initWithSize(parent, DIALOG_BIG)) return false;
    setCrossShown(true);

    LabelOptions stakes;
    stakes.position = layout::STAKES_LABEL_AT;
    // The width applies before the scale, so dividing by the scale makes the drawn width come out
    // as the layout states: 600 at a scale of 1.5 gives 400, drawn as 600.
    stakes.width = layout::STAKES_LABEL_WIDTH / layout::STAKES_LABEL_SCALE;
    stakes.align = stage::TextAlign::Center;
    stakes.scale = layout::STAKES_LABEL_SCALE;
    stakesLabel_ = createLabel(stakes);

    LabelOptions caption;
    caption.text = layout::SPEED_CAPTION;
    caption.position = layout::SPEED_CAPTION_AT;
    // The width is the label's own, before its scale, so the left-aligned caption starts
    // where the layout puts it (a width divided by the scale pushed it 67 px left).
    caption.width = layout::SPEED_CAPTION_WIDTH;
    caption.scale = layout::SPEED_CAPTION_SCALE;
    speedCaption_ = createLabel(caption);
    // The same options serve the second caption, which keeps the width and scale and changes only
    // text and place.
    caption.text = layout::OPPONENTS_CAPTION;
    caption.position = layout::OPPONENTS_CAPTION_AT;
    opponentsCaption_ = createLabel(caption);
    if (!stakesLabel_ || !speedCaption_ || !opponentsCaption_) return false;

    speed_ = Settings::getGameSpeed();
    std::vector<MenuEntry> entries;
    for (int i = 0; i < layout::SPEED_COUNT; ++i) {
        // Exactly one switch starts ticked as long as the stored speed is an index of this table.
        // The opponents below work the same way.
        speedToggles_[i] = createToggle(layout::SPEED_TOGGLES[i].title, i == speed_);
        if (!speedToggles_[i]) return false;
        entries.push_back({speedToggles_[i], layout::SPEED_TOGGLES[i].offset});
    }
    opponents_ = Settings::getOpponents();
    for (int i = 0; i < layout::OPPONENTS_COUNT; ++i) {
        opponentsToggles_[i] = createToggle(layout::OPPONENTS_TOGGLES[i].title, i == opponents_);
        if (!opponentsToggles_[i]) return false;
        entries.push_back({opponentsToggles_[i], layout::OPPONENTS_TOGGLES[i].offset});
    }
    // Both groups share one menu, so onMenuClicked has to tell them apart by the sender.
    if (!createMenu(entries)) return false;

    PickerOptions picker;
    picker.listener = this;
    picker.position = layout::STAKES_PICKER_AT;
    picker.anchor = stage::Vec2(0.5f, 0.5f);
    stakesPicker_ = createPickerHor(picker);
    if (!stakesPicker_) return false;
    stakesPicker_->setMinValue(layout::MIN_STAKE);
    // The limit comes from the chips in the stored profile at the moment the dialog is built.
    stakesPicker_->setMaxValue(highestStake(PlayersBuilder::getInstance()->loadHumanPlayerInfo().cash));
    stakesPicker_->setValue(std::min(Settings::getMinimumBid(), layout::MAX_STAKE));
    return true;
}

void DialogStakes::onNumberPickerValueChanged(NumberPicker*, unsigned long long value) {
    // The picker's reports are what sets the big blind here, and onExit stores the last one.
    bigBlind_ = value;
    if (stakesLabel_) stakesLabel_->setString(stakesText(value));
}

namespace {

// A radio group: the tapped switch is ticked even when the tap has just unticked it, the
// others are not. False when `sender` is none of the group's.
template <int N>
bool tickOne(stage::MenuItemToggle* const (&group)[N], stage::MenuItem* sender, int& chosen) {
    // The search is finished before anything changes, so a tap in the other group leaves this one
    // untouched. In a group of three, a tap on index 1 sets the states to 0, 1, 0 and makes the
    // choice 1.
    int tapped = -1;
    for (int i = 0; i < N; ++i) {
        if (sender == group[i]) tapped = i;
    }
    if (tapped < 0) return false;
    for (int i = 0; i < N; ++i) group[i]->setSelectedIndex(i == tapped ? 1 : 0);
    chosen = tapped;
    return true;
}

}  // namespace

void DialogStakes::onMenuClicked(stage::MenuItem* sender) {
    // The second group is tried only when the first does not hold the sender. The click sounds
    // also when the tapped switch was already the chosen one.
    if (tickOne(speedToggles_, sender, speed_) || tickOne(opponentsToggles_, sender, opponents_)) SFX::playClick();
}

void DialogStakes::onExit() {
    BaseDialog::onExit();
    Settings::setMinimumBid(bigBlind_);
    // The chosen index is cast straight to the enum, so the switches in the layout tables must
    // stand in the order of the enum's values. The same holds for the opponents.
    Settings::setGameSpeed(static_cast<GameSpeed>(speed_));
    Settings::setOpponents(static_cast<OpponentsMode>(opponents_));
}

}  // namespace poker
