/*
 * Offers the human a way to hurry the rest of a hand, by button or key. update() polls the session
 * and reveals the offer, press() uses it, and handStarting() withdraws it and allows one again.
 * Two flags carry the state: whether the offer stands now, and whether it was used in this hand.
 */
#include "scenes/SkipHandButton.h"

#include "scenes/GameScene.h"
#include "scenes/GameSceneLayout.h"
#include "scenes/HandAnnouncements.h"
#include "scenes/TableButtons.h"
#include "scenes/TableShortcutsLayout.h"
#include "sound/SFX.h"
#include "stage/base/Log.h"
#include "stage/ui/ControlButton.h"
#include "table/TableSession.h"

namespace look = table_shortcuts;

namespace poker {

// The key hint is added before setCaption(), which then moves it to suit the height of the final
// face.
bool SkipHandButton::layOut() {
    button_ = table_buttons::create(look::SKIP_BUTTON_AT.x, look::SKIP_BUTTON_AT.y, look::SKIP_IMAGE, look::SKIP_CAPTION,
                                    table_layout::ACTION_FONT,
                                    [this](stage::Node*, stage::ControlEvent) { press(); });
    if (!button_) return false;
    table_buttons::dressAsAction(button_, look::SKIP_BUTTON_ANCHOR, look::SKIP_CAPTION, look::SKIP_PRESSED_IMAGE);
    table_.addChild(button_, look::Z_SHORTCUT);
    table_buttons::addKeyHint(button_, look::SKIP_KEY_HINT);
    table_buttons::setCaption(button_, look::SKIP_CAPTION, look::SKIP_CAPTION_SCALE);
    show(false);
    return true;
}

void SkipHandButton::show(bool shown) {
    // Set even without a button, so the key still works if the button could not be built.
    shown_ = shown;
    if (!button_) return;
    button_->setVisible(shown);
    button_->setEnabled(shown);
}

void SkipHandButton::update() {
    // After a press the session may still report the hand as skippable; usedThisHand_ keeps the
    // next frame from offering it again.
    if (shown_ || usedThisHand_ || table_.hasLeft()) return;
    const TableSession* session = table_.getSession();
    if (!session || !session->canSkipHand()) return;
    show(true);
    // Scripts that drive the window wait for this line before they press S.
    stage::log("skip offered: hand %lld", session->handsDealt());
}

void SkipHandButton::handStarting() {
    usedThisHand_ = false;
    show(false);
}

bool SkipHandButton::press() {
    TableSession* session = table_.getSession();
    if (!shown_ || !session || table_.hasLeft()) return false;
    SFX::playClick();
    // A hand that has ended already leaves only its announcements to hurry.
    if (!session->skipHand()) stage::log("skip: hand %lld, its announcements", session->handsDealt());
    announcements_.hurry();
    usedThisHand_ = true;
    show(false);
    return true;
}

// The key is compared first, so other keys do not reach press(). The result is also false for the
// right key when no skip is offered.
bool SkipHandButton::onKey(stage::Key key) { return key == look::SKIP_KEY && press(); }

}  // namespace poker
