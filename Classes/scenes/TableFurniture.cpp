/*
 * Builds the table's standing nodes and fits a passing message into the space left among them.
 * layOut() must succeed before a message is shown, since the label it creates is used without a
 * null check. The pot panel from layOutPanels() may be absent, in which case the message box
 * starts at the table's bottom edge. Each message is measured after its text is set, scaled to the
 * box as it is at that moment, and then left to its own action sequence.
 */
#include "scenes/TableFurniture.h"

#include <algorithm>

#include "profile/PlayersBuilder.h"
#include "scenes/GameSceneLayout.h"
#include "stage/actions/Actions.h"
#include "stage/scene/NineSlice.h"
#include "stage/scene/Sprite.h"
#include "stage/text/BitmapLabel.h"
#include "widgets/LevelPanel.h"
#include "widgets/PotGui.h"

namespace layout = table_layout;

namespace poker {

bool TableFurniture::layOut(table_buttons::Handler onClick) {
    // A missing background does not fail the layout; only the two buttons and the message label
    // are required.
    if (stage::Sprite* background = stage::Sprite::create(layout::BACKGROUND)) {
        background->setPosition(layout::BACKGROUND_AT);
        table_.addChild(background);
    }
    back_ = table_buttons::create(0, 600, layout::BACK_IMAGE, nullptr, nullptr, onClick);
    options_ = table_buttons::create(1024, 600, layout::OPTIONS_IMAGE, nullptr, nullptr, onClick);
    if (!back_ || !options_) return false;
    // The anchors put each button's own top corner on the table's corner point, so both hang
    // inward from y 600.
    const struct {
        stage::ControlButton* button;
        stage::Vec2 anchor;
        const char* pressed;
    } corners[] = {{back_, {0, 1}, layout::BACK_PRESSED_IMAGE}, {options_, {1, 1}, layout::OPTIONS_PRESSED_IMAGE}};
    for (const auto& corner : corners) {
        corner.button->setAnchorPoint(corner.anchor);
        corner.button->setZoomOnTouchDown(false);
        if (stage::NineSlice* pressed = stage::NineSlice::create(corner.pressed)) {
            corner.button->setBackgroundForState(pressed, stage::ControlState::Highlighted);
        }
        table_.addChild(corner.button);
    }

    boardMessage_ = stage::BitmapLabel::create("", layout::BOARD_FONT, 0.0f, stage::TextAlign::Center);
    if (!boardMessage_) return false;
    boardMessage_->setAnchorPoint(layout::BOARD_MESSAGE_ANCHOR);
    boardMessage_->setPosition(layout::BOARD_MESSAGE_AT);
    table_.addChild(boardMessage_);
    return true;
}

bool TableFurniture::layOutPanels() {
    levelPanel_ = LevelPanel::create(PlayersBuilder::getInstance()->loadHumanPlayerInfo());
    if (!levelPanel_) return false;
    levelPanel_->setPosition(layout::LEVEL_PANEL_AT);
    levelPanel_->setScaleX(layout::LEVEL_PANEL_SCALE);
    levelPanel_->setScaleY(layout::LEVEL_PANEL_SCALE);
    levelPanel_->animated = true;
    table_.addChild(levelPanel_);

    potGui_ = PotGui::create();
    if (!potGui_) return false;
    potGui_->setAnchorPoint(stage::Vec2(0.5f, 0));
    potGui_->setPosition(layout::POT_PANEL_AT);
    table_.addChild(potGui_);
    return true;
}

// Boxes are taken in order, each tested against bounds that earlier ones may have tightened. With
// bottom 100 and top 200, a box ending at y 140 is in the lower half, so bottom becomes 140 plus
// the gap. With the middle at 512 and half 200, a higher box starting at x 600 cuts half to 88
// minus the gap.
stage::Rect TableFurniture::boardMessageBox(const std::vector<stage::Rect>& lying) const {
    float bottom = 0;
    if (potGui_) bottom = potGui_->getPositionY() + potGui_->getContentSize().height + layout::BOARD_MESSAGE_GAP;
    const float top = layout::BOARD_MESSAGE_AT.y, middle = layout::BOARD_MESSAGE_AT.x;
    float half = layout::BOARD_MESSAGE_WIDTH * 0.5f;
    // What lies in the lower half of the box lifts its foot; what lies higher narrows it.
    for (const stage::Rect& box : lying) {
        if (box.maxY() <= bottom || box.minY() >= top) continue;
        if (box.maxX() <= middle - half || box.minX() >= middle + half) continue;
        if (box.maxY() <= (bottom + top) * 0.5f) {
            bottom = box.maxY() + layout::BOARD_MESSAGE_GAP;
        } else if (box.maxX() <= middle) {
            half = std::min(half, middle - box.maxX() - layout::BOARD_MESSAGE_GAP);
        } else if (box.minX() >= middle) {
            half = std::min(half, box.minX() - middle - layout::BOARD_MESSAGE_GAP);
        }
    }
    // A box nearer the middle than the gap makes half negative; the clamp turns that into an empty
    // width.
    half = std::max(0.0f, half);
    return stage::Rect(middle - half, bottom, 2 * half, std::max(0.0f, top - bottom));
}

// Shrinks only, never above 1. A 400 by 100 label in a 200 by 40 box gets 0.5 from its width; its
// height would then be 50, so the scale drops to 0.4. Each division runs only when the label's
// side exceeds a box side of at least zero, so the divisor is never zero.
float TableFurniture::boardMessageScale(const stage::Rect& box) const {
    const stage::Size size = boardMessage_->getContentSize();
    float scale = 1.0f;
    if (size.width > box.size.width) scale = box.size.width / size.width;
    if (size.height * scale > box.size.height) scale = box.size.height / size.height;
    return scale;
}

void TableFurniture::showBoardMessage(const char* text, const std::vector<stage::Rect>& lying, float stay) {
    // An earlier message may still be growing or fading; its actions must stop before opacity and
    // scale are reset, or they would go on changing the new text.
    boardMessage_->stopAllActions();
    boardMessage_->setOpacity(255);
    boardMessage_->setScale(0);
    boardMessage_->setString(text ? text : "");
    table_.reorderChild(boardMessage_, static_cast<int>(table_.getChildrenCount()) - 1);
    if (!text || !*text) return;
    boardMessage_->runAction(stage::Sequence::create(
        {stage::EaseBackOut::create(stage::ScaleTo::create(layout::BOARD_GROW, boardMessageScale(boardMessageBox(lying)))),
         stage::DelayTime::create(stay < 0 ? layout::BOARD_STAY : stay), stage::FadeOut::create(layout::BOARD_FADE)}));
}

}  // namespace poker
