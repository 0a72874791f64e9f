/*
 * Shows stored hands a page at a time, with a movable selection, a filter and an optional export.
 * starts_ is a stack of page starts: its last entry is what load passes to source_, and its size
 * is the page number, so it must never become empty. older pushes a start, newer pops one and
 * setMineOnly resets the stack; each then calls load, which fetches the page, clamps the selection
 * and redraws through showPage. Keys, touches and buttons all lead into these same methods.
 */
#include "dialogs/DialogHands.h"

#include <cstdio>
#include <cstdlib>

#include "sound/SFX.h"
#include "profile/NumberFormat.h"
#include "stage/scene/ColorLayer.h"
#include "stage/scene/Sprite.h"
#include "stage/text/BitmapLabel.h"
#include "stage/ui/ControlButton.h"
#include "stage/ui/MenuItem.h"
#include "stage/ui/MenuItemToggle.h"

namespace poker {

namespace layout = hands_layout;

namespace {

// Set on the buttons in initWithSource and told apart in onButtonClicked, so the values must
// differ.
constexpr int kNewerTag = 1, kOlderTag = 2, kExportTag = 3;
// Before the table scene's keys (priority 0), so the dialog on top takes them.
constexpr int kKeyPriority = -10;

// The order must match the array that rowTexts returns, since index k picks both the column's
// place and its text.
constexpr const layout::Column* kColumns[] = {&layout::NUMBER_COLUMN, &layout::CARDS_COLUMN, &layout::BOARD_COLUMN,
                                              &layout::WON_COLUMN, &layout::RESULT_COLUMN};

std::string resultText(long long result) {
    if (result == 0) return "0";
    // Adds 1 before negating because the lowest long long has no positive counterpart. For -5 this
    // gives -(-4) = 4, then 4 + 1 = 5; the last 1 is added in unsigned 64 bits, where even the
    // lowest value's size fits.
    const std::uint64_t size = result < 0 ? static_cast<std::uint64_t>(-(result + 1)) + 1 : static_cast<std::uint64_t>(result);
    std::string out(1, result < 0 ? '-' : '+');
    out += formatNumberWithCommas(size);
    return out;
}

}  // namespace

DialogHands* DialogHands::create(stage::Layer* parent, HandSummarySource source, ExportHandler exporter) {
    stage::Ref<DialogHands> dialog = stage::adopt(new DialogHands());
    if (!dialog->initWithSource(parent, std::move(source), std::move(exporter))) return nullptr;
    return dialog.autorelease();
}

bool DialogHands::initWithSource(stage::Layer* parent, HandSummarySource source, ExportHandler exporter) {
    if (!initWithSize(parent, DIALOG_BIG2)) return false;
    setCrossShown(true);
    source_ = std::move(source);
    exporter_ = std::move(exporter);
    createTitle(layout::TITLE);

    filter_ = createToggle(layout::FILTER_CAPTION, false);
    if (!filter_) return false;
    std::vector<MenuEntry> entries;
    entries.push_back({filter_, layout::FILTER_OFFSET});
    if (!createMenu(entries)) return false;

    // Added before the labels, so the selection band lies behind the text.
    band_ = stage::ColorLayer::create(layout::BAND_COLOR, layout::BAND_WIDTH, layout::BAND_HEIGHT);
    if (!band_) return false;
    addDialogChild(band_);

    // One options object serves all the labels below, so whatever a label changes stays set for
    // the next; each block resets the fields it depends on.
    LabelOptions label;
    label.scale = layout::TEXT_SCALE;
    label.anchor = stage::Vec2(0.0f, 0.5f);
    for (const layout::Column* c : kColumns) {
        label.text = c->heading;
        label.position = stage::Vec2(c->x, layout::HEADING_Y);
        // The result column is anchored at its right edge, so x is where the numbers end and signs
        // and digits line up on the right.
        label.anchor = stage::Vec2(c == &layout::RESULT_COLUMN ? 1.0f : 0.0f, 0.5f);
        if (!createLabel(label)) return false;
    }
    for (int r = 0; r < layout::ROWS_PER_PAGE; ++r) {
        RowLabels row;
        for (std::size_t k = 0; k < row.labels.size(); ++k) {
            // Rows start empty and are filled by showPage; the labels are made once and reused for
            // each page.
            label.text = "";
            const bool result = kColumns[k] == &layout::RESULT_COLUMN;
            label.position = stage::Vec2(kColumns[k]->x, layout::FIRST_ROW_Y - layout::ROW_STEP * static_cast<float>(r));
            label.anchor = stage::Vec2(result ? 1.0f : 0.0f, 0.5f);
            label.font = result ? layout::RESULT_FONT : dialog_layout::TEXT_FONT;
            label.scale = result ? layout::RESULT_SCALE : layout::TEXT_SCALE;
            row.labels[k] = createLabel(label);
            if (!row.labels[k]) return false;
        }
        rows_.push_back(row);
    }
    label.text = "";
    label.font = dialog_layout::TEXT_FONT;
    label.position = layout::STATUS_AT;
    label.anchor = stage::Vec2(0.5f, 0.5f);
    label.scale = layout::STATUS_SCALE;
    status_ = createLabel(label);
    newerButton_ = createButton(layout::NEWER_AT.x, layout::NEWER_AT.y, layout::NEWER, layout::BUTTON_SCALE);
    olderButton_ = createButton(layout::OLDER_AT.x, layout::OLDER_AT.y, layout::OLDER, layout::BUTTON_SCALE);
    if (!status_ || !newerButton_ || !olderButton_) return false;
    newerButton_->setTag(kNewerTag);
    olderButton_->setTag(kOlderTag);
    // A page button with nowhere to go looks pressed.
    showPressedWhileDisabled(newerButton_, layout::NEWER, layout::BUTTON_SCALE);
    showPressedWhileDisabled(olderButton_, layout::OLDER, layout::BUTTON_SCALE);
    // Without an exporter there is no export button, and exportButton_ is left unset by this
    // method.
    if (exporter_) {
        exportButton_ = createButton(layout::EXPORT_AT.x, layout::EXPORT_AT.y, layout::EXPORT, layout::BUTTON_SCALE);
        if (!exportButton_) return false;
        exportButton_->setTag(kExportTag);
    }
    // Must come last: load ends in showPage, which uses the row labels, the status line, the band
    // and both page buttons without checking them.
    load();
    return true;
}

void DialogHands::load() {
    // Without a source the dialog shows an empty page instead of failing.
    page_ = source_ ? source_(starts_.back(), mineOnly_, layout::ROWS_PER_PAGE) : HandSummaryPage{};
    // Keeps the selection on a hand when the new page is shorter: row 7 on a page of 5 hands
    // becomes row 4. An empty page gives -1, which the next line raises to 0, so users of
    // selected_ still have to compare it with the number of hands.
    if (selected_ >= static_cast<int>(page_.hands.size())) selected_ = static_cast<int>(page_.hands.size()) - 1;
    if (selected_ < 0) selected_ = 0;
    showPage();
}

// Rewrites every row, not just the filled ones: rowTexts gives empty strings past the end, which
// wipes what a fuller page left behind.
void DialogHands::showPage() {
    for (int r = 0; r < layout::ROWS_PER_PAGE; ++r) {
        const std::array<std::string, 5> texts = rowTexts(r);
        for (std::size_t k = 0; k < texts.size(); ++k) {
            stage::BitmapLabel* l = rows_[static_cast<std::size_t>(r)].labels[k];
            const bool result = kColumns[k] == &layout::RESULT_COLUMN;
            l->setString(texts[k]);
            l->setScale(result ? layout::RESULT_SCALE : layout::TEXT_SCALE);
            // fitLabel sets the scale whether or not it shrinks, so a row narrowed for a long text
            // returns to full size with a shorter one.
            if (kColumns[k] == &layout::WON_COLUMN) fitLabel(l, layout::TEXT_SCALE, layout::WON_WIDTH);
            l->setColor(result ? resultColor(r) : layout::TEXT_COLOR);
        }
    }
    status_->setString(statusText());
    newerButton_->setEnabled(starts_.size() > 1);
    // A nextBefore of 0 or less marks the last page, the same test that older makes.
    olderButton_->setEnabled(page_.nextBefore > 0);
    showSelection();
}

void DialogHands::showSelection() {
    band_->setVisible(!page_.hands.empty());
    // Half the band's height is taken off to get from the row's middle to the band's lower edge.
    // With a first row at 400, a step of 30 and a height of 28, row 2 gives 400 - 60 - 14 = 326;
    // rowAt accepts touches over the same span, 326 to 354.
    band_->setPosition(layout::BAND_X, layout::FIRST_ROW_Y - layout::ROW_STEP * static_cast<float>(selected_) -
                                           layout::BAND_HEIGHT / 2.0f);
}

// A row without a hand yields five empty strings. For a hand that was not played the cards show as
// "-" and the result stays blank, so it cannot be mistaken for a result of 0.
std::array<std::string, 5> DialogHands::rowTexts(int row) const {
    if (row < 0 || row >= static_cast<int>(page_.hands.size())) return {};
    const HandSummary& h = page_.hands[static_cast<std::size_t>(row)];
    std::string number(1, '#');
    number += std::to_string(h.number);
    return {number, h.played ? h.cards : "-", h.board.empty() ? "-" : h.board, h.won,
            h.played ? resultText(h.result) : ""};
}

stage::Color3B DialogHands::resultColor(int row) const {
    if (row < 0 || row >= static_cast<int>(page_.hands.size())) return layout::TEXT_COLOR;
    const long long result = page_.hands[static_cast<std::size_t>(row)].result;
    return result > 0 ? layout::WIN_COLOR : result < 0 ? layout::LOSS_COLOR : layout::TEXT_COLOR;
}

// An export message replaces the whole line until a page change or the filter clears it. Otherwise
// the second page reads "Page 2", with a note on unreadable hands appended after " - " if there
// are any. The empty text is used only on the first page; a later page without hands still shows
// its number.
std::string DialogHands::statusText() const {
    if (!exportMessage_.empty()) return exportMessage_;
    std::string text;
    if (page_.hands.empty() && starts_.size() == 1) {
        text = layout::EMPTY_TEXT;
    } else {
        text = "Page ";
        text += std::to_string(starts_.size());
    }
    if (page_.unreadable) {
        char line[96];
        if (page_.unreadable == 1) {
            std::snprintf(line, sizeof line, "%s", layout::UNREADABLE_ONE);
        } else {
            std::snprintf(line, sizeof line, layout::UNREADABLE_FORMAT, page_.unreadable);
        }
        text += " - ";
        text += line;
    }
    return text;
}

// From starts_ {0} and a nextBefore of 41, the stack becomes {0, 41} and page 2 is loaded. Returns
// false, changing nothing, when there is no older page; onKeyPressed relies on that to leave the
// selection alone.
bool DialogHands::older() {
    if (page_.nextBefore <= 0) return false;
    starts_.push_back(page_.nextBefore);
    exportMessage_.clear();
    load();
    return true;
}

// The first entry is never popped, which keeps starts_.back() in load valid. The page is asked for
// again rather than remembered.
bool DialogHands::newer() {
    if (starts_.size() <= 1) return false;
    starts_.pop_back();
    exportMessage_.clear();
    load();
    return true;
}

void DialogHands::setMineOnly(bool mineOnly) {
    mineOnly_ = mineOnly;
    // Starts collected under the other filter setting do not mark this list's pages, so paging
    // begins again from the first.
    starts_.assign(1, 0);
    selected_ = 0;
    exportMessage_.clear();
    load();
}

bool DialogHands::onKeyPressed(stage::Key key) {
    const int count = static_cast<int>(page_.hands.size());
    switch (key) {
        case stage::Key::Down:
            if (selected_ + 1 < count) {
                ++selected_;
                // Past the last row the selection runs on to the first row of the older page; on
                // the last page it stays put. The key counts as handled either way.
                showSelection();
            } else if (older()) {
                selected_ = 0;
                showSelection();
            }
            return true;
        case stage::Key::Up:
            if (selected_ > 0) {
                --selected_;
                showSelection();
            } else if (newer()) {
                // Reads the size afresh, because newer has replaced page_ and `count` still
                // belongs to the page before.
                selected_ = static_cast<int>(page_.hands.size()) - 1;
                showSelection();
            }
            return true;
        case stage::Key::PageDown: older(); return true;
        case stage::Key::PageUp: newer(); return true;
        case stage::Key::Enter:
            // The comparison matters on an empty page, where selected_ is 0 but there is no hand
            // to open.
            if (open_ && selected_ < count) open_(page_.hands[static_cast<std::size_t>(selected_)].number);
            return true;
        default: return false;
    }
}

// Takes a point in the box's coordinates and gives -1 when it hits no hand. Only filled rows are
// tried, so a touch on a blank row is a miss.
int DialogHands::rowAt(stage::Vec2 p) const {
    if (p.x < layout::BAND_X || p.x > layout::BAND_X + layout::BAND_WIDTH) return -1;
    for (int r = 0; r < static_cast<int>(page_.hands.size()); ++r) {
        const float middle = layout::FIRST_ROW_Y - layout::ROW_STEP * static_cast<float>(r);
        if (p.y >= middle - layout::BAND_HEIGHT / 2.0f && p.y <= middle + layout::BAND_HEIGHT / 2.0f) return r;
    }
    return -1;
}

bool DialogHands::onTouchBegan(const stage::Touch& touch) {
    // While the dialog is being dismissed, or has no box, no row can be hit and the touch goes to
    // the base class.
    const int row = isDismissing() || !getBox() ? -1 : rowAt(getBox()->convertTouchToNodeSpace(touch));
    if (row < 0) return BaseDialog::onTouchBegan(touch);
    selected_ = row;
    showSelection();
    if (open_) open_(page_.hands[static_cast<std::size_t>(row)].number);
    return true;
}

void DialogHands::onButtonClicked(stage::Node* sender, stage::ControlEvent event) {
    // The cross goes to the base, which plays its own click; returning here keeps the sound from
    // playing twice.
    if (!sender || sender == getCrossButton()) return BaseDialog::onButtonClicked(sender, event);
    SFX::playClick();
    if (sender->getTag() == kNewerTag) newer();
    if (sender->getTag() == kOlderTag) older();
    if (sender->getTag() == kExportTag) exportHistory();
}

void DialogHands::exportHistory() {
    if (!exporter_) return;
    // The handler runs to its end before the line is redrawn, and its text becomes the status. An
    // empty text brings the page number back.
    exportMessage_ = exporter_();
    status_->setString(statusText());
}

void DialogHands::onMenuClicked(stage::MenuItem* sender) {
    // Index 1 is the ticked item, by the order createToggle puts them in.
    if (sender == static_cast<stage::MenuItem*>(filter_)) setMineOnly(filter_->getSelectedIndex() == 1);
}

void DialogHands::onEnter() {
    BaseDialog::onEnter();
    // Keys are taken only between onEnter and onExit, so the dispatcher does not keep a dialog
    // that has left the stage.
    stage::KeyDispatcher::shared().addHandler(this, kKeyPriority);
}

void DialogHands::onExit() {
    stage::KeyDispatcher::shared().removeHandler(this);
    BaseDialog::onExit();
}

}  // namespace poker
