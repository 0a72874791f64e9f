/*
 * Builds both pages of the dialog up front and turns them by flipping visibility. Each statistic's
 * label or card is also entered in pages_ under the index in building_, so that index must be
 * right before a page's nodes are created. The first page reads Settings, the second one
 * PokerStatsStore load. Button clicks are passed to the pager, whose callback is showPage. The
 * lists hold plain pointers; the nodes live as children of the background.
 */
#include "dialogs/DialogStats.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

#include "sound/SFX.h"
#include "dialogs/StatsLayout.h"
#include "profile/NumberFormat.h"
#include "profile/PokerStatsStore.h"
#include "profile/Settings.h"
#include "stage/text/BitmapLabel.h"
#include "stage/ui/ControlButton.h"
#include "stage/scene/Sprite.h"
#include "widgets/Card.h"

namespace poker {

namespace layout = stats_layout;

// The Ref owns the new dialog during setup, so the early return on failure releases it; on success
// autorelease hands the pointer on without that ownership.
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
    // The value stays empty because the cards added next take its place at the same y; without
    // cards only the caption shows.
    addRow(layout::BEST_HAND_ROW.y, layout::BEST_HAND_ROW.caption, "");
    addBestHandCards();

    // Nodes made from here on belong to the second page; the rows above relied on building_
    // starting at 0.
    building_ = 1;
    addFiguresPage();

    // Both pages are filled before this, as showPage reaches only nodes already listed; one listed
    // later would keep its own visibility until the next turn.
    if (!pager_.build(*this, layout::PAGER, [this](int page) { showPage(page); })) return false;
    pager_.turnTo(0);
    return true;
}

namespace {

// The value is printed as given, not multiplied by 100: 23.46 gives "23.5%".
std::string percent(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f%%", value);
    return text;
}

// `format` must consume exactly one double. With "%+.1f" a gain keeps its sign: 4.26 gives "+4.3".
std::string decimal(double value, const char* format) {
    char text[48];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

void DialogStats::addFiguresPage() {
    const StoredPokerStats stats = PokerStatsStore::load();
    const PokerFigures& f = stats.figures;

    char since[128] = {};
    // Zero means no start time is stored; it must not reach the date branch, which would print a
    // day around the start of 1970.
    if (stats.since == 0) {
        std::snprintf(since, sizeof since, "%s", layout::NOTHING_YET);
    } else {
        const std::time_t when = static_cast<std::time_t>(stats.since);
        std::tm local{};
        localtime_r(&when, &local);
        char date[48] = {};
        std::strftime(date, sizeof date, layout::SINCE_DATE_FORMAT, &local);
        std::snprintf(since, sizeof since, layout::SINCE_FORMAT, date, formatNumberWithCommas(f.hands).c_str());
    }
    LabelOptions header;
    header.font = dialog_layout::TEXT_FONT;
    header.scale = layout::TEXT_SCALE;
    header.text = since;
    header.position = stage::Vec2(getBackground()->getContentSize().width * 0.5f, layout::SINCE_Y);
    header.maxWidth = getBackground()->getContentSize().width - 2 * layout::RIGHT_MARGIN;
    if (stage::BitmapLabel* label = createLabel(header)) pages_[building_].push_back(label);

    // The order must match FIGURE_CAPTIONS, since value and caption are paired by index alone.
    const std::string values[layout::FIGURE_COUNT] = {
        percent(f.vpipPercent()),
        percent(f.pfrPercent()),
        percent(f.threeBetPercent()),
        decimal(f.aggressionFactor(), "%.2f"),
        percent(f.wentToShowdownPercent()),
        percent(f.wonAtShowdownPercent()),
        decimal(stats.handsPerHour(), "%.0f"),
        decimal(stats.bigBlindsPer100(), "%+.1f"),
    };
    // The first half fills the left column, the rest the right. With eight figures kRows is 4, so
    // i = 5 (won at showdown) goes right, on row 5 % 4 = 1. An odd count would put the last figure
    // on a row already taken.
    constexpr int kRows = layout::FIGURE_COUNT / 2;
    for (int i = 0; i < layout::FIGURE_COUNT; ++i) {
        const bool left = i < kRows;
        addPair(layout::FIGURE_ROWS_Y[i % kRows], left ? layout::LEFT_CAPTION_X : layout::RIGHT_CAPTION_X,
                left ? layout::LEFT_VALUE_X : layout::RIGHT_VALUE_X, layout::FIGURES_SCALE, layout::FIGURE_CAPTIONS[i],
                values[i]);
    }
}

void DialogStats::addPair(float y, float captionX, float valueX, float scale, const char* caption,
                          const std::string& value) {
    LabelOptions options;
    options.font = dialog_layout::TEXT_FONT;
    options.scale = scale;
    options.text = caption ? caption : "";
    options.position = stage::Vec2(captionX, y);
    options.anchor = stage::Vec2(1.0f, 0.5f);
    if (stage::BitmapLabel* label = createLabel(options)) pages_[building_].push_back(label);
    options.text = value;
    options.position = stage::Vec2(valueX, y);
    options.anchor = stage::Vec2(0.0f, 0.5f);
    // Set only after the caption is made, so this limit applies to the value alone.
    options.maxWidth = getBackground()->getContentSize().width - valueX - layout::FIGURE_RIGHT_MARGIN;
    if (stage::BitmapLabel* label = createLabel(options)) pages_[building_].push_back(label);
}

const std::vector<stage::Node*>& DialogStats::getPageNodes(int page) const {
    // Gives the out-of-range case a list to refer to that outlives the call.
    static const std::vector<stage::Node*> none;
    return page >= 0 && page < layout::PAGE_COUNT ? pages_[page] : none;
}

void DialogStats::showPage(int page) {
    for (int p = 0; p < layout::PAGE_COUNT; ++p) {
        for (stage::Node* node : pages_[p]) node->setVisible(p == page);
    }
}

void DialogStats::onButtonClicked(stage::Node* sender, stage::ControlEvent event) {
    BaseDialog::onButtonClicked(sender, event);
    pager_.handleClick(sender);
}

void DialogStats::addRow(float y, const char* caption, const char* value) {
    LabelOptions options;
    options.font = dialog_layout::TEXT_FONT;
    options.scale = layout::TEXT_SCALE;

    options.text = caption ? caption : "";
    options.position = stage::Vec2(layout::CAPTION_X, y);
    options.anchor = stage::Vec2(1.0f, 0.5f);
    // The caption grows leftwards from CAPTION_X, so its room is that x less the margin.
    options.maxWidth = layout::CAPTION_X - layout::RIGHT_MARGIN;
    if (stage::BitmapLabel* label = createLabel(options)) pages_[building_].push_back(label);

    options.text = value ? value : "";
    options.position = stage::Vec2(layout::VALUE_X, y);
    options.anchor = stage::Vec2(0.0f, 0.5f);
    options.maxWidth = getBackground()->getContentSize().width - layout::VALUE_X - layout::RIGHT_MARGIN;
    if (stage::BitmapLabel* label = createLabel(options)) pages_[building_].push_back(label);
}

void DialogStats::addBestHandCards() {
    std::vector<Card*> cards;
    for (int index : Settings::statsBestHand()) {
        Card* card = Card::create(index);
        // An index that yields no card is skipped and the row closes up without a gap.
        if (!card) continue;
        card->rotateNoAnim();
        card->setAnchorPoint(layout::CARD_ANCHOR);
        cards.push_back(card);
    }
    // Needed before the arithmetic below: size() - 1 would wrap round and widths would be a zero
    // divisor.
    if (cards.empty()) return;

    // Five cards fit at the usual scale; more are drawn smaller so the row ends in the box.
    const float room = getBackground()->getContentSize().width - layout::VALUE_X - layout::RIGHT_MARGIN;
    const float gaps = layout::CARD_GAP * static_cast<float>(cards.size() - 1);
    float widths = 0.0f;
    for (const Card* card : cards) widths += card->getContentSize().width;
    // Gaps are not scaled, so they come off the room first. For example, six cards 95 wide with
    // gaps of 5 in a room of 500 give (500 - 25) / 570, about 0.83, used only if CARD_SCALE is
    // larger.
    const float scale = std::min(layout::CARD_SCALE, (room - gaps) / widths);

    float x = layout::VALUE_X;
    for (Card* card : cards) {
        card->setScale(scale);
        card->setPosition(x, layout::BEST_HAND_ROW.y);
        addDialogChild(card);
        pages_[building_].push_back(card);
        x += layout::CARD_GAP + card->getContentSize().width * card->getScaleX();
    }
}

}  // namespace poker
