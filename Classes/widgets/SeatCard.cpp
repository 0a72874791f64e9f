/*
 * Builds a framed card of text lines from one player's figures. create makes both colour layers
 * and all five labels once; show then only refills, resizes and hides them, so one card can serve
 * seat after seat. linesOf alone decides which lines appear, and the card's height follows from
 * their number.
 */
#include "widgets/SeatCard.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "assets/AssetNames.h"
#include "stage/base/Ref.h"
#include "stage/scene/ColorLayer.h"
#include "stage/text/BitmapLabel.h"

namespace poker {

namespace {

struct CardLook {
    float width = 230.0f;
    float padding = 10.0f;
    float lineHeight = 24.0f;
    float border = 2.0f;
    stage::Color4B fill{20, 24, 30, 230};
    stage::Color4B edge{214, 180, 96, 255};
    const char* nameFont = assets::FONTS.arial20bold.file;
    const char* styleFont = assets::FONTS.arial16yellow.file;
    const char* figuresFont = assets::FONTS.arial16white.file;
    const char* newCaption = "new";
    const char* vpipFormat = "VPIP %d%%   PFR %d%%";
    const char* showdownFormat = "Went to showdown %d%%";
    const char* handsFormat = "over %llu hands";
};
constexpr CardLook LOOK;

int rounded(double percent) {
    // Rounds to the nearest whole percent, halves away from zero: 24.5 becomes 25.
    return static_cast<int>(std::lround(percent));
}

}  // namespace

std::vector<std::string> SeatCard::linesOf(const SeatCardValues& values) {
    std::vector<std::string> lines{values.name};
    if (!values.style.empty()) lines.push_back(values.style);
    const PokerFigures& f = values.figures;
    // At 19 hands the card ends with the caption; at 20 the three figure lines take its place.
    if (f.hands < kLeastHands) {
        lines.emplace_back(LOOK.newCaption);
        return lines;
    }
    char text[64];
    std::snprintf(text, sizeof text, LOOK.vpipFormat, rounded(f.vpipPercent()), rounded(f.pfrPercent()));
    lines.emplace_back(text);
    std::snprintf(text, sizeof text, LOOK.showdownFormat, rounded(f.wentToShowdownPercent()));
    lines.emplace_back(text);
    std::snprintf(text, sizeof text, LOOK.handsFormat, static_cast<unsigned long long>(f.hands));
    lines.emplace_back(text);
    return lines;
}

SeatCard* SeatCard::create(const SeatCardValues& values) {
    stage::Ref<SeatCard> card = stage::adopt(new SeatCard());
    if (!card->initWithValues(values)) return nullptr;
    return card.autorelease();
}

bool SeatCard::initWithValues(const SeatCardValues& values) {
    if (!init()) return false;
    setAnchorPoint(stage::Vec2(0.5f, 0.5f));
    edge_ = stage::ColorLayer::create(LOOK.edge, LOOK.width, LOOK.width);
    // Both layers start as squares of the card's width; show gives them their real height. The
    // edge is added first so that the fill lies over it and leaves a border of 2 showing.
    fill_ = stage::ColorLayer::create(LOOK.fill, LOOK.width, LOOK.width);
    if (!edge_ || !fill_) return false;
    addChild(edge_);
    fill_->setPosition(LOOK.border, LOOK.border);
    addChild(fill_);
    // One label per line a card can show: name, style and three of figures.
    for (const char* font : {LOOK.nameFont, LOOK.styleFont, LOOK.figuresFont, LOOK.figuresFont, LOOK.figuresFont}) {
        stage::BitmapLabel* label = stage::BitmapLabel::create("", font);
        if (!label) return false;
        label->setAnchorPoint(stage::Vec2(0.5f, 0.5f));
        addChild(label);
        labels_.push_back(label);
    }
    // Comes last because show uses both layers and the labels without checking them.
    show(values);
    return true;
}

void SeatCard::show(const SeatCardValues& values) {
    lines_ = linesOf(values);
    // Two lines give 20 + 48 = 68, five give 20 + 120 = 140.
    const float height = LOOK.padding * 2.0f + LOOK.lineHeight * static_cast<float>(lines_.size());
    setContentSize(stage::Size(LOOK.width, height));
    edge_->setContentSize(stage::Size(LOOK.width, height));
    fill_->setContentSize(stage::Size(LOOK.width - LOOK.border * 2.0f, height - LOOK.border * 2.0f));
    // Hides every label first, or a shorter set of lines would leave old text showing.
    for (stage::BitmapLabel* label : labels_) label->setVisible(false);
    // Without a style the lines after the name move up, each keeping its own font.
    const size_t skipped = values.style.empty() ? 1 : 0;
    const float room = LOOK.width - LOOK.padding * 2.0f;
    for (size_t i = 0; i < lines_.size(); ++i) {
        stage::BitmapLabel* text = labels_[i == 0 ? 0 : std::min(i + skipped, labels_.size() - 1)];
        text->setString(lines_[i]);
        // Clears the shrink left by an earlier, longer text.
        text->setScale(1.0f);
        const float width = text->getContentSize().width;
        // Room is 230 - 20 = 210, so a name 280 wide is scaled to 0.75; shorter texts are not
        // enlarged.
        if (width > room) text->setScale(room / width);
        // Counts down from the top edge to the middle of each line: on a card 140 high the first
        // sits at 118 and the fifth at 22.
        text->setPosition(LOOK.width * 0.5f, height - LOOK.padding - LOOK.lineHeight * (static_cast<float>(i) + 0.5f));
        text->setVisible(true);
    }
}

}  // namespace poker
