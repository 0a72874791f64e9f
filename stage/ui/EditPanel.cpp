/*
 * Draws the text being typed, with a blinking caret, in a box over a dimmed screen, and reports
 * two events to its owner through handlers. initWithFont builds the box, label and caret, and
 * setContent then lays out the text and caret on every change. A touch outside the box runs the
 * outside handler, and leaving the screen runs the exit handler.
 */
#include "stage/ui/EditPanel.h"

#include <algorithm>
#include <utility>

#include "stage/scene/Stage.h"
#include "stage/input/TouchDispatcher.h"

namespace stage {

EditPanel* EditPanel::create(const std::string& fontPath) {
    Ref<EditPanel> panel = adopt(new EditPanel());
    if (!panel->initWithFont(fontPath)) return nullptr;
    return panel.autorelease();
}

bool EditPanel::initWithFont(const std::string& fontPath) {
    if (!initWithColor(kDimColor)) return false;
    const Size design = Stage::instance().getDesignSize();
    box_ = ColorLayer::create(kBoxColor, kBoxSize.width, kBoxSize.height);
    if (!box_) return false;
    box_->setPosition(Vec2((design.width - kBoxSize.width) * 0.5f, kBoxCentreY - kBoxSize.height * 0.5f));
    box_->setClipsChildren(true);
    addChild(box_);
    if (!fontPath.empty()) label_ = BitmapLabel::create("", fontPath);
    const float lineHeight = label_ ? static_cast<float>(label_->getFont()->lineHeight()) : kBoxSize.height * 0.6f;
    // Fits the line into 60% of the box, 54 units: a line height of 70 is scaled by 54 / 70 and
    // one of 40 stays as it is. The caret takes the same scaled height.
    const float scale = std::min(1.0f, kBoxSize.height * 0.6f / std::max(lineHeight, 1.0f));
    if (label_) {
        label_->setAnchorPoint(Vec2(0.0f, 0.5f));
        label_->setScale(scale);
        box_->addChild(label_);
    }
    caret_ = ColorLayer::create(Color4B(kTextColor, 255), kCaretWidth, lineHeight * scale);
    if (!caret_) return false;
    box_->addChild(caret_);
    // The caret blinks on the panel's own clock.
    schedule("caret", [this](float) { caret_->setVisible(!caret_->isVisible()); }, kCaretBlinkSeconds);
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(TouchDispatcher::kFirstPriority);
    setTouchEnabled(true);
    setContent("", "");
    return true;
}

void EditPanel::setContent(const std::string& text, const std::string& placeholder) {
    float textWidth = 0.0f;
    if (label_) {
        const bool empty = text.empty();
        label_->setString(empty ? placeholder : text);
        label_->setColor(empty ? kPlaceholderColor : kTextColor);
        textWidth = empty ? 0.0f : label_->getContentSize().width * label_->getScaleX();
    }
    // Long text slides left so that the caret stays inside the box.
    const float room = kBoxSize.width - 2.0f * kPadding - kCaretWidth;
    // The room is 720 - 32 - 3 = 685. Text 800 wide starts at 16 - 115 = -99, which puts the caret
    // at 701 and its right edge at 704, just inside the padding. A placeholder counts as width 0,
    // so the caret stands before it.
    const float x = kPadding - std::max(0.0f, textWidth - room);
    if (label_) label_->setPosition(Vec2(x, kBoxSize.height * 0.5f));
    caret_->setPosition(Vec2(x + textWidth, (kBoxSize.height - caret_->getContentSize().height) * 0.5f));
    caret_->setVisible(true);
}

Vec2 EditPanel::getCaretPosition() const { return box_->getPosition() + caret_->getPosition(); }

bool EditPanel::onTouchBegan(const Touch& touch) {
    if (box_->containsTouch(touch) || !outside_) return true;
    // Held: the handler usually takes the panel off the screen.
    Ref<EditPanel> self(this);
    // Called through a copy because the box's handler ends in hidePanel, which replaces outside_
    // while the call is still running.
    const std::function<void()> outside = outside_;
    outside();
    return false;  // the touch goes on to what lies under the panel
}

void EditPanel::onTouchEnded(const Touch&) {}

void EditPanel::onExit() {
    ColorLayer::onExit();
    if (!exit_) return;
    // Emptied before the call, so the handler runs once even if it removes the panel or sets the
    // exit handler again.
    const std::function<void()> exit = std::exchange(exit_, nullptr);
    exit();
}

}  // namespace stage
