#pragma once
// The hands dialog: the kept hands, newest first, a page at a time (hand number, the
// player's cards, the board, what won, the player's result in green or red), a filter for
// the hands the player was dealt into, and an export of the history. Keys: Up and Down
// move the selection (across pages), PageUp and PageDown turn a page, Enter opens the
// selected hand (the open handler's business), as does a tap on a row; the back key
// (Escape) closes.
//
// It shows what its source gives (HandSummary values); it reads no game and no store.
// Where it departs from what a reader might assume: with no open handler, Enter does
// nothing, and the export button is there only with an export handler.
//
// Main thread only.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "dialogs/BaseDialog.h"
#include "dialogs/HandsLayout.h"
#include "profile/HandSummary.h"
#include "stage/input/KeyDispatcher.h"

namespace stage {
class ColorLayer;
}

namespace poker {

class DialogHands : public BaseDialog, public stage::KeyHandler {
public:
    using OpenHandler = std::function<void(long long number)>;
    // Writes the history out; what to tell the player.
    using ExportHandler = std::function<std::string()>;

    // Null when the build fails.
    static DialogHands* create(stage::Layer* parent, HandSummarySource source, ExportHandler exporter = {});

    bool initWithSource(stage::Layer* parent, HandSummarySource source, ExportHandler exporter);
    void setOpenHandler(OpenHandler handler) { open_ = std::move(handler); }

    const HandSummaryPage& page() const { return page_; }
    int pageIndex() const { return static_cast<int>(starts_.size()) - 1; }
    int selectedRow() const { return selected_; }
    bool mineOnly() const { return mineOnly_; }
    // The texts a row shows: number, cards, board, won by, result.
    std::array<std::string, 5> rowTexts(int row) const;
    stage::Color3B resultColor(int row) const;
    std::string statusText() const;

    bool onKeyPressed(stage::Key key) override;
    // A tap on a row selects its hand and opens it.
    bool onTouchBegan(const stage::Touch& touch) override;
    // The row under a point of the background, or -1.
    int rowAt(stage::Vec2 inBackground) const;
    void onButtonClicked(stage::Node* sender, stage::ControlEvent event) override;
    void onMenuClicked(stage::MenuItem* sender) override;
    void onEnter() override;
    void onExit() override;

    // The page's moves, as the buttons and keys make them.
    bool older();
    bool newer();
    void setMineOnly(bool mineOnly);
    // What the export button does: runs the export handler and shows what it says.
    void exportHistory();

protected:
    DialogHands() = default;

private:
    struct RowLabels {
        std::array<stage::BitmapLabel*, 5> labels{};  // children of the background
    };
    void load();
    void showPage();
    void showSelection();

    HandSummarySource source_;
    ExportHandler exporter_;
    OpenHandler open_;
    HandSummaryPage page_;
    std::vector<long long> starts_{0};  // where each page visited starts; the last is shown
    bool mineOnly_ = false;
    int selected_ = 0;
    std::string exportMessage_;
    std::vector<RowLabels> rows_;
    stage::BitmapLabel* status_ = nullptr;     // child of the background
    stage::ColorLayer* band_ = nullptr;        // child of the background
    stage::ControlButton* newerButton_ = nullptr;
    stage::ControlButton* olderButton_ = nullptr;
    stage::ControlButton* exportButton_ = nullptr;
    stage::MenuItemToggle* filter_ = nullptr;
};

}  // namespace poker
