/*
 * Shows the players' ranking in two tabs, one by chips and one by level. The profiles are loaded
 * once while the dialog is built; buildTab ranks them for each order and lays out a page of
 * headers and rows, and both pages then stay in the dialog. Button clicks and keys all lead to
 * showTab, which only switches visibility and buttons, so the figures do not change while the
 * dialog is open.
 */
#include "dialogs/DialogLeaderboard.h"

#include <cstdio>
#include <iterator>
#include <string>

#include "dialogs/LeaderboardLayout.h"
#include "profile/NumberFormat.h"
#include "sound/SFX.h"
#include "stage/scene/ColorLayer.h"
#include "stage/scene/Sprite.h"
#include "stage/text/BitmapLabel.h"
#include "stage/ui/ControlButton.h"

namespace poker {

namespace layout = leaderboard_layout;

namespace {

// The loops over the tabs run through this list, and index(order) picks the entry in tabs_ and
// tabX. Another order would need room in both, and its own case in tabTitle and valueText, which
// treat whatever is not Chips as Level.
constexpr LeaderboardOrder kOrders[] = {LeaderboardOrder::Chips, LeaderboardOrder::Level};

const char* tabTitle(LeaderboardOrder order) {
    return order == LeaderboardOrder::Chips ? layout::CHIPS_TAB : layout::LEVEL_TAB;
}

// A negative level is shown as 0, because the cast to unsigned would turn -1 into
// 18446744073709551615.
std::string valueText(LeaderboardOrder order, const LeaderboardRow& row) {
    return order == LeaderboardOrder::Chips ? formatNumberWithCommas(row.cash)
                                            : formatNumberWithCommas(static_cast<std::uint64_t>(row.level < 0 ? 0 : row.level));
}

}  // namespace

DialogLeaderboard* DialogLeaderboard::create(stage::Layer* parent) {
    stage::Ref<DialogLeaderboard> dialog = stage::adopt(new DialogLeaderboard());
    if (!dialog->initWithParent(parent)) return nullptr;
    return dialog.autorelease();
}

bool DialogLeaderboard::initWithParent(stage::Layer* parent) {
    setShowOnlyIfAlone(true);
    if (!initWithSize(parent, DIALOG_BIG2)) return false;
    setCrossShown(true);
    const float width = getBackground()->getContentSize().width;

    LabelOptions title;
    title.text = layout::TITLE;
    title.position = stage::Vec2(width * 0.5f, layout::TITLE_Y);
    title.scale = layout::TITLE_SCALE;
    createLabel(title);

    // One load serves both tabs, so they rank the same figures.
    const std::vector<PlayerInfo> profiles = Leaderboard::loadProfiles();
    for (LeaderboardOrder order : kOrders) {
        if (!buildTab(order, profiles)) return false;
    }
    // The tab buttons sit evenly about the middle: with a width of 1000 and a half gap of 150,
    // their centres are at 350 and 650.
    const float tabX[] = {width * 0.5f - layout::TAB_HALF_GAP, width * 0.5f + layout::TAB_HALF_GAP};
    for (LeaderboardOrder order : kOrders) {
        Tab& tab = tabs_[index(order)];
        tab.button = createButton(tabX[index(order)], layout::TAB_Y, tabTitle(order), dialog_layout::BUTTON_SCALE);
        if (!tab.button) return false;
        showAsTab(tab.button, tabTitle(order), dialog_layout::BUTTON_SCALE);
    }
    // This has to come last, since showTab uses the page and the button of both tabs without a
    // null test.
    showTab(LeaderboardOrder::Chips);
    return true;
}

bool DialogLeaderboard::buildTab(LeaderboardOrder order, const std::vector<PlayerInfo>& profiles) {
    Tab& tab = tabs_[index(order)];
    tab.page = stage::Node::create();
    if (!tab.page) return false;
    addDialogChild(tab.page);
    tab.rows = Leaderboard::rank(profiles, order);
    addHeaders(tab, order);
    for (std::size_t i = 0; i < tab.rows.size(); ++i) addRow(tab, order, tab.rows[i], static_cast<int>(i));
    return true;
}

void DialogLeaderboard::addHeaders(Tab& tab, LeaderboardOrder order) {
    // An anchor of 1 ends the caption at x and 0 starts it there. The rows use the same offsets
    // and anchors, which keeps headers and figures in line.
    auto caption = [&](const char* text, float x, float anchorX) {
        LabelOptions header;
        header.text = text;
        header.font = layout::HEADER_FONT;
        header.into = tab.page;
        header.position = stage::Vec2(x, layout::HEADER_Y);
        header.anchor = stage::Vec2(anchorX, 0.5f);
        createLabel(header);
    };
    const char* value = order == LeaderboardOrder::Chips ? layout::CHIPS_HEADER : layout::LEVEL_HEADER;
    for (float column : layout::COLUMN_X) {
        caption(layout::RANK_HEADER, column + layout::RANK_RIGHT, 1.0f);
        caption(layout::NAME_HEADER, column + layout::NAME_LEFT, 0.0f);
        caption(value, column + layout::VALUE_RIGHT, 1.0f);
    }
}

void DialogLeaderboard::addRow(Tab& tab, LeaderboardOrder order, const LeaderboardRow& row, int position) {
    const int columnCount = static_cast<int>(std::size(layout::COLUMN_X));
    // Rows fill one column from the top before the next begins: with 10 rows to a column, position
    // 13 lands in column 1, three steps below its first row. The position only places the row; the
    // number printed is row.rank.
    const int column = position / layout::ROWS_PER_COLUMN;
    // Rows past the last column stay in tab.rows but get no labels, so tab.labels can be the
    // shorter list.
    if (column >= columnCount) return;  // more rows than the two columns hold
    const float x = layout::COLUMN_X[column];
    const float y = layout::FIRST_ROW_Y - layout::ROW_STEP * static_cast<float>(position % layout::ROWS_PER_COLUMN);

    // The band is added before the row's labels so that they are drawn over it. Its y is lowered
    // by half its height to centre it on the text line. If it cannot be made, the row simply goes
    // without.
    if (row.human) {
        stage::ColorLayer* band =
            stage::ColorLayer::create(layout::HUMAN_BAND, layout::BAND_WIDTH, layout::BAND_HEIGHT);
        if (band) {
            band->setPosition(x + layout::BAND_LEFT, y - layout::BAND_HEIGHT * 0.5f);
            tab.page->addChild(band);
            tab.band = band;
        }
    }

    // One set of options is reused for the three labels, so each step must reset what differs.
    // maxWidth is first set for the name, which leaves the rank without the name's limit.
    LabelOptions text;
    text.font = layout::ROW_FONT;
    text.scale = layout::ROW_SCALE;
    text.into = tab.page;
    RowLabels labels;

    char rank[16];
    std::snprintf(rank, sizeof rank, layout::RANK_FORMAT, row.rank);
    text.text = rank;
    text.position = stage::Vec2(x + layout::RANK_RIGHT, y);
    text.anchor = stage::Vec2(1.0f, 0.5f);
    labels.rank = createLabel(text);

    text.text = row.name;
    text.position = stage::Vec2(x + layout::NAME_LEFT, y);
    text.anchor = stage::Vec2(0.0f, 0.5f);
    text.maxWidth = layout::NAME_MAX_WIDTH;
    labels.name = createLabel(text);

    text.text = valueText(order, row);
    text.position = stage::Vec2(x + layout::VALUE_RIGHT, y);
    text.anchor = stage::Vec2(1.0f, 0.5f);
    text.maxWidth = layout::VALUE_MAX_WIDTH;
    labels.value = createLabel(text);
    // An amount too long for its place in full takes the short form, so 2^64 - 1 reads
    // "18446744073.7B" rather than 26 characters shrunk past reading.
    if (labels.value && order == LeaderboardOrder::Chips && labels.value->getScaleX() < layout::ROW_SCALE) {
        // A scale under ROW_SCALE shows that the full number was shrunk to fit. The label still
        // has that smaller scale after its text changes, so fitLabel is run again from ROW_SCALE.
        labels.value->setString(formatBigNumber(row.cash));
        fitLabel(labels.value, layout::ROW_SCALE, layout::VALUE_MAX_WIDTH);
    }
    // Added even if one of its labels is null, so that labels[i] keeps matching rows[i].
    tab.labels.push_back(labels);
}

void DialogLeaderboard::showTab(LeaderboardOrder order) {
    tab_ = order;
    for (LeaderboardOrder each : kOrders) {
        const Tab& tab = tabs_[index(each)];
        const bool open = each == order;
        tab.page->setVisible(open);
        // The open tab's button is disabled, which marks it as current and leaves only the other
        // one to press.
        tab.button->setEnabled(!open);
    }
}

void DialogLeaderboard::onButtonClicked(stage::Node* sender, stage::ControlEvent event) {
    BaseDialog::onButtonClicked(sender, event);
    for (LeaderboardOrder order : kOrders) {
        if (sender == tabs_[index(order)].button) {
            SFX::playClick();
            showTab(order);
        }
    }
}

// Keys are refused while the dialog is off stage, closing, closed to touches or covered by another
// dialog, so they cannot turn tabs behind whatever is in front.
bool DialogLeaderboard::takesKeys() const {
    return isRunning() && !isDismissing() && isTouchEnabled() && !zq::ZQBaseDialog::hasDialogOn(this);
}

// Left and Right name a tab rather than step, so Left on the chips tab changes nothing but still
// counts as handled. Other keys return false.
bool DialogLeaderboard::onKeyPressed(stage::Key key) {
    if (!takesKeys()) return false;
    if (key == stage::Key::Left) {
        showTab(LeaderboardOrder::Chips);
    } else if (key == stage::Key::Right) {
        showTab(LeaderboardOrder::Level);
    } else if (key == stage::Key::Tab) {
        showTab(tab_ == LeaderboardOrder::Chips ? LeaderboardOrder::Level : LeaderboardOrder::Chips);
    } else {
        return false;
    }
    return true;
}

void DialogLeaderboard::onEnter() {
    BaseDialog::onEnter();
    // Ahead of the scenes' handlers: the dialog covers them while it is up.
    stage::KeyDispatcher::shared().addHandler(this, -1);
}

void DialogLeaderboard::onExit() {
    // Undoes onEnter in reverse order, so the dialog stops receiving keys before the base class
    // takes it off stage.
    stage::KeyDispatcher::shared().removeHandler(this);
    BaseDialog::onExit();
}

}  // namespace poker
