/*
 * Lays the stored statistics out as rows of a caption and a value, with a row of cards for the
 * best hand. initWithParent formats each number and hands it to addRow; the last row gets an empty
 * value, and addBestHandCards fills that space. Both helpers measure against the background, so
 * initWithSize has to succeed before either is called.
 */
#include "dialogs/DialogStats.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "dialogs/StatsLayout.h"
#include "profile/NumberFormat.h"
#include "profile/Settings.h"
#include "stage/scene/Sprite.h"
#include "widgets/Card.h"

namespace poker {

namespace layout = stats_layout;

DialogStats* DialogStats::create(stage::Layer* parent) {
    stage::Ref<DialogStats> dialog = stage::adopt(new DialogStats());
    if (!dialog->initWithParent(parent)) return nullptr;
    return dialog.autorelease();
}

bool DialogStats::initWithParent(stage::Layer* parent) {
    if (!initWithSize(parent, DIALOG_BIG)) return false;
    setCrossShown(true);

    char hands[64];
    std::snprintf(hands, sizeof hands, layout::HANDS_FORMAT, Settings::statsHandsWon(), Settings::statsHandsPlayed());
    addRow(layout::HANDS_ROW.y, layout::HANDS_ROW.caption, hands);
    addRow(layout::LARGEST_POT_ROW.y, layout::LARGEST_POT_ROW.caption,
           formatNumberWithCommas(Settings::statsLargestPot()).c_str());
    addRow(layout::HIGHEST_CHIPS_ROW.y, layout::HIGHEST_CHIPS_ROW.caption,
           formatNumberWithCommas(Settings::statsHighestChipsLevel()).c_str());
    addRow(layout::BEST_HAND_ROW.y, layout::BEST_HAND_ROW.caption, "");
    addBestHandCards();
    return true;
}

// Null texts are drawn as empty. One set of options serves both labels, so whatever differs
// between them must be set again for the value. Each maxWidth leaves RIGHT_MARGIN free at its own
// side of the box: on a background 800 wide, with VALUE_X 420 and a margin of 30, the value gets
// 350.
void DialogStats::addRow(float y, const char* caption, const char* value) {
    LabelOptions options;
    options.font = dialog_layout::TEXT_FONT;
    options.scale = layout::TEXT_SCALE;

    options.text = caption ? caption : "";
    options.position = stage::Vec2(layout::CAPTION_X, y);
    options.anchor = stage::Vec2(1.0f, 0.5f);
    options.maxWidth = layout::CAPTION_X - layout::RIGHT_MARGIN;
    createLabel(options);

    options.text = value ? value : "";
    options.position = stage::Vec2(layout::VALUE_X, y);
    options.anchor = stage::Vec2(0.0f, 0.5f);
    options.maxWidth = getBackground()->getContentSize().width - layout::VALUE_X - layout::RIGHT_MARGIN;
    createLabel(options);
}

// Works in two passes, because the scale depends on the width of all the cards together. Indices
// for which no card can be created are skipped.
void DialogStats::addBestHandCards() {
    std::vector<Card*> cards;
    for (int index : Settings::statsBestHand()) {
        Card* card = Card::create(index);
        if (!card) continue;
        card->rotateNoAnim();
        card->setAnchorPoint(layout::CARD_ANCHOR);
        cards.push_back(card);
    }
    // Without this return, size() - 1 below would wrap around for an empty list and the scale
    // would be divided by a width of zero.
    if (cards.empty()) return;

    // Five cards fit at the usual scale; more are drawn smaller so the row ends in the box.
    const float room = getBackground()->getContentSize().width - layout::VALUE_X - layout::RIGHT_MARGIN;
    const float gaps = layout::CARD_GAP * static_cast<float>(cards.size() - 1);
    float widths = 0.0f;
    for (const Card* card : cards) widths += card->getContentSize().width;
    // The gaps are not scaled, so they come off the room first. With a room of 400, gaps of 10 and
    // cards 100 wide, six cards allow (400 - 50) / 600, about 0.58, and five allow 0.72;
    // CARD_SCALE is used when it is smaller.
    const float scale = std::min(layout::CARD_SCALE, (room - gaps) / widths);

    float x = layout::VALUE_X;
    for (Card* card : cards) {
        card->setScale(scale);
        card->setPosition(x, layout::BEST_HAND_ROW.y);
        addDialogChild(card);
        x += layout::CARD_GAP + card->getContentSize().width * card->getScaleX();
    }
}

}  // namespace poker
