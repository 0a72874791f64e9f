/*
 * Turns a list of pot amounts into text lines on a stretchable button. updatePots drops the old
 * lines, builds new ones and hands over to expand or collapse, which size the panel, place the
 * lines and show them. The line list, the widest line and the column count describe one layout and
 * are reset together. The total stands apart: it survives reset, so removeCash can count it down
 * from one payment to the next.
 */
#include "widgets/PotGui.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <string>

#include "profile/NumberFormat.h"
#include "stage/scene/NineSlice.h"
#include "widgets/PotLayout.h"

namespace poker {
namespace {

std::uint64_t saturatingAdd(std::uint64_t a, std::uint64_t b) {
    // Compares before adding: max - a cannot wrap, while a + b could.
    return b > std::numeric_limits<std::uint64_t>::max() - a ? std::numeric_limits<std::uint64_t>::max() : a + b;
}

}  // namespace

PotGui* PotGui::create() {
    stage::Ref<PotGui> panel = stage::adopt(new PotGui());
    if (!panel->init()) return nullptr;
    return panel.autorelease();
}

bool PotGui::init() {
    stage::NineSlice* background = stage::NineSlice::create(
        pot::BACKGROUND_IMAGE, stage::Rect(pot::CAP_X, pot::CAP_Y, pot::CAP_WIDTH, pot::CAP_HEIGHT));
    if (!background || !initWithTitleAndBackground(nullptr, background)) return false;
    setPreferredSize(background->getOriginalSize());
    setZoomOnTouchDown(false);
    addHandler(stage::ControlEvent::TouchUpInside, [this](stage::Node* sender, stage::ControlEvent event) { onClick(sender, event); });
    return true;
}

stage::Size PotGui::backgroundSize() const {
    const stage::NineSlice* background = getBackgroundForState(stage::ControlState::Normal);
    // The picture's own size, not the stretched one, so the panel can shrink back after a wide or
    // tall list.
    return background ? background->getOriginalSize() : stage::Size();
}

stage::BitmapLabel* PotGui::createLabel(const char* caption, std::uint64_t amount) {
    const std::string number = formatBigNumber(amount);
    char text[96];
    std::snprintf(text, sizeof text, pot::LINE_FORMAT, caption, number.c_str());
    return stage::BitmapLabel::create(text, pot::FONT);
}

float PotGui::listWidth() const {
    // With a widest line of 100 and two columns, the open list is 2 * 100 + 20 + 50 = 270 wide;
    // closed it is 150.
    const float columns = static_cast<float>(expanded_ ? columns_ : 1);
    return columns * maxLabelWidth_ + (columns - 1) * pot::COLUMN_GAP + pot::SIDE_MARGIN;
}

int PotGui::rows() const {
    const int pots = static_cast<int>(labels_.size()) - 1;
    // Rounds up, so a half-filled row counts: five pots in two columns give 1 + 3 = 4 rows with
    // the total's.
    return pots <= 0 ? 1 : 1 + (pots + columns_ - 1) / columns_;
}

// Line 0 (the total) is centred at the bottom; pot k = index - 1 stands in row 1 + k / columns
// and column k % columns.
void PotGui::placeLabel(stage::BitmapLabel* label, std::size_t index) {
    label->setAnchorPoint(stage::Vec2(0.5f, 0));
    if (index == 0) {
        label->setPosition(listWidth() * 0.5f, pot::FIRST_LINE_Y);
        return;
    }
    const std::size_t k = index - 1, columns = static_cast<std::size_t>(columns_);
    const float column = static_cast<float>(k % columns), row = static_cast<float>(1 + k / columns);
    // Index 4 in two columns is k = 3: column 1, row 2. With a widest line of 100 its middle is at
    // x = 25 + 120 + 50 = 195, and its foot at y = 25 + 60 = 85.
    label->setPosition(pot::SIDE_MARGIN * 0.5f + column * (maxLabelWidth_ + pot::COLUMN_GAP) + maxLabelWidth_ * 0.5f,
                       pot::FIRST_LINE_Y + pot::LINE_STEP * row);
}

void PotGui::reset() {
    for (stage::BitmapLabel* label : labels_) removeChild(label, true);
    labels_.clear();
    maxLabelWidth_ = 0;
    columns_ = 1;
    setPreferredSize(backgroundSize());
    setZOrder(0);
}

void PotGui::updatePots(std::vector<std::uint64_t> pots) {
    reset();
    // Dropped before numbering, so captions follow the pots that remain: 500, 0, 200 reads as a
    // main pot of 500 and side pot 1 of 200.
    std::erase_if(pots, [](std::uint64_t amount) { return amount == 0; });
    total_ = 0;
    for (const std::uint64_t amount : pots) total_ = saturatingAdd(total_, amount);

    std::vector<stage::Ref<stage::BitmapLabel>> lines;
    lines.emplace_back(createLabel(pots.size() <= 1 ? pot::TOTAL : pot::TOTAL_WITH_SIDE_POTS, total_));
    // A single pot equals the total, so it gets no line of its own.
    if (pots.size() >= 2) {
        for (std::size_t i = 0; i < pots.size(); ++i) {
            char caption[32];
            if (i > 0) std::snprintf(caption, sizeof caption, pot::SIDE_POT, static_cast<int>(i));
            lines.emplace_back(createLabel(i == 0 ? pot::MAIN_POT : caption, pots[i]));
        }
    }
    // Nothing has been added to the panel yet, so one failed label leaves it empty rather than
    // half filled; total_ is already the new one.
    if (std::any_of(lines.begin(), lines.end(), [](const auto& l) { return !l; })) return;

    for (const auto& line : lines) maxLabelWidth_ = std::max(maxLabelWidth_, line->getContentSize().width);
    const int potLines = static_cast<int>(lines.size()) - 1;
    // Two pots stay in one column; three need (3 + 1) / 2 = 2. The lower bound keeps rows and
    // placeLabel from dividing by zero when there are no pot lines.
    columns_ = std::clamp((potLines + pot::POT_ROWS - 1) / pot::POT_ROWS, 1, pot::MAX_COLUMNS);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        placeLabel(lines[i].get(), i);
        lines[i]->setVisible(false);
        addChild(lines[i].get());
        labels_.push_back(lines[i].get());
    }
    labels_.front()->setVisible(true);
    if (labels_.size() >= static_cast<std::size_t>(pot::COLLAPSE_FROM_LINES)) {
        collapse();
    } else {
        expand();
    }
}

void PotGui::expand() {
    if (maxLabelWidth_ == 0) return;
    // Set before sizing and placing, because listWidth reads it; the total line's middle moves
    // with that width.
    expanded_ = true;
    updateSize(static_cast<float>(rows()) * pot::LINE_STEP + pot::EXPANDED_EXTRA);
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        placeLabel(labels_[i], i);
        labels_[i]->setVisible(true);
    }
}

void PotGui::collapse() {
    // Zero width is the state reset leaves, with no labels_[0] to place.
    if (maxLabelWidth_ == 0) return;
    expanded_ = false;
    updateSize(backgroundSize().height);
    // The closed panel is one column wide, its total line in the middle.
    placeLabel(labels_[0], 0);
    for (std::size_t i = 0; i < labels_.size(); ++i) labels_[i]->setVisible(i == 0);
    setZOrder(0);
}

void PotGui::updateSize(float height) {
    setPreferredSize(stage::Size(std::max(listWidth(), backgroundSize().width), height));
}

void PotGui::onClick(stage::Node*, stage::ControlEvent) {
    if (labels_.size() < 2) return;
    if (expanded_) {
        collapse();
        return;
    }
    expand();
    // Raised above siblings with a lower z-order; collapse and reset put it back to 0. The expand
    // call in updatePots does not raise the panel.
    if (stage::Node* parent = getParent()) setZOrder(static_cast<int>(parent->getChildrenCount()));
}

void PotGui::removeCash(std::uint64_t amount) {
    reset();
    // Stored before the label is made, so the amount counts even if the font fails. Paying 500 out
    // of 300 leaves 0.
    total_ = amount > total_ ? 0 : total_ - amount;
    stage::BitmapLabel* label = createLabel(pot::TOTAL, total_);
    if (!label) return;
    maxLabelWidth_ = label->getContentSize().width;
    placeLabel(label, 0);
    addChild(label);
    labels_.push_back(label);
    setPreferredSize(stage::Size(maxLabelWidth_ + pot::SIDE_MARGIN, backgroundSize().height));
}

}  // namespace poker
