/*
 * Keeps a page number in step with a label and two buttons. build only makes the nodes and stores
 * the callback; it shows no page, so the dialog has to call turnTo once for the first one. After
 * that, clicks passed to handleClick end in turnTo as well, the one place where the page changes.
 */
#include "dialogs/DialogPager.h"

#include <algorithm>
#include <cstdio>

#include "dialogs/BaseDialog.h"
#include "dialogs/DialogLayout.h"
#include "sound/SFX.h"
#include "stage/scene/Sprite.h"
#include "stage/text/BitmapLabel.h"
#include "stage/ui/ControlButton.h"

namespace poker {

bool DialogPager::build(BaseDialog& dialog, const PagerLayout& layout, ShowPage show) {
    layout_ = layout;
    // At least one page, so that turnTo's upper bound is never below 0, which std::clamp does not
    // allow.
    layout_.pageCount = std::max(1, layout.pageCount);
    show_ = std::move(show);
    const float width = dialog.getBackground()->getContentSize().width;
    const float scale = dialog_layout::BUTTON_SCALE;

    BaseDialog::LabelOptions label;
    label.font = layout.labelFont ? layout.labelFont : dialog_layout::TEXT_FONT;
    label.scale = layout.labelScale;
    label.position = stage::Vec2(width * 0.5f, layout.labelY);
    label_ = dialog.createLabel(label);
    prev_ = dialog.createButton(layout.prevX, layout.buttonsY, layout.prev, scale);
    next_ = dialog.createButton(width - layout.nextFromRight, layout.buttonsY, layout.next, scale);
    if (!label_ || !prev_ || !next_) return false;
    dialog.showPressedWhileDisabled(prev_, layout.prev, scale);
    dialog.showPressedWhileDisabled(next_, layout.next, scale);
    return true;
}

void DialogPager::turnTo(int page) {
    // With three pages, turnTo(7) gives page 2, and the label reads 3 as its page number. The
    // number is set before the callback runs, so page() already gives the new page there.
    page_ = std::clamp(page, 0, layout_.pageCount - 1);
    if (show_) show_(page_);
    if (!label_ || !prev_ || !next_) return;
    char text[32];
    std::snprintf(text, sizeof text, layout_.labelFormat, page_ + 1, layout_.pageCount);
    label_->setString(text);
    prev_->setEnabled(page_ > 0);
    next_->setEnabled(page_ < layout_.pageCount - 1);
}

bool DialogPager::handleClick(const stage::Node* sender) {
    // The null test matters before a build has succeeded: a null sender would otherwise equal a
    // button that is still null.
    if (!sender || (sender != prev_ && sender != next_)) return false;
    // The buttons are disabled at the ends; the bounds hold all the same.
    const int to = sender == prev_ ? page_ - 1 : page_ + 1;
    if (to >= 0 && to < layout_.pageCount) {
        SFX::playClick();
        turnTo(to);
    }
    return true;
}

}  // namespace poker
