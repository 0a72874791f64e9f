#include "scenes/GetChipsButton.h"

#include "dialogs/DialogButton.h"
#include "scenes/GameScene.h"
#include "scenes/TableShortcutsLayout.h"
#include "sound/SFX.h"
#include "stage/base/Log.h"
#include "stage/ui/ControlButton.h"
#include "table/TableSession.h"

namespace look = table_shortcuts;

namespace poker {

bool GetChipsButton::layOut() {
    button_ = dialog_button::create(look::GET_CHIPS_CAPTION, look::GET_CHIPS_SCALE);
    if (!button_) return false;
    button_->setPosition(look::GET_CHIPS_AT);
    button_->addHandler(stage::ControlEvent::TouchUpInside, [this](stage::Node*, stage::ControlEvent) { press(); });
    table_.addChild(button_, look::Z_SHORTCUT);
    show(false);
    return true;
}

void GetChipsButton::show(bool shown) {
    // Scripts that drive the window wait for this line before they click the button.
    if (shown && !shown_) stage::log("get chips shown");
    shown_ = shown;
    if (!button_) return;
    button_->setVisible(shown);
    button_->setEnabled(shown);
}

bool GetChipsButton::press() {
    TableSession* session = table_.getSession();
    if (!shown_ || !session || table_.hasLeft()) return false;
    SFX::playClick();
    // The session tells the view to hide the button when the chips have come.
    return session->getChips();
}

}  // namespace poker
