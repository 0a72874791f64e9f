#pragma once
// The question before every statistic and the player's progress are reset: "Yes" resets
// (Settings::resetStats: statistics cleared, the profile back to a new player's chips and
// level) and closes with 1; "No" and the back key close with 0 and change nothing. A
// small dialog without the cross, shown only when its parent holds no other game dialog.
//
// Main thread only.

#include "dialogs/BaseDialog.h"

namespace poker {

class DialogResetStats : public BaseDialog {
public:
    // Null when the build fails.
    static DialogResetStats* create(stage::Layer* parent);

    bool initWithParent(stage::Layer* parent);

    void onButtonClicked(stage::Node* sender, stage::ControlEvent event) override;

    stage::ControlButton* getYesButton() const { return yesButton_; }
    stage::ControlButton* getNoButton() const { return noButton_; }

protected:
    DialogResetStats() = default;

private:
    stage::ControlButton* yesButton_ = nullptr;  // children of the background
    stage::ControlButton* noButton_ = nullptr;
};

}  // namespace poker
