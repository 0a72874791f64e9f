#pragma once
// The player's lifetime statistics on two pages: hands won and played, the largest pot
// won, the highest chip count and the best hand shown down, its cards face up in the
// player's chosen designs; then the poker figures counted since a date (VPIP, PFR, 3-bet,
// aggression factor, went to and won at showdown, hands per hour, big blinds per 100
// hands). Read from the settings store once, when the dialog is built; the labels and
// cards are children of the background, the other page's hidden.
//
// Where it departs from what a reader might assume: a value too long for the space right
// of its caption (records near 2^64 - 1) is drawn smaller so it ends inside the box, and
// a best hand of more cards than fit (a full house of two sets keeps six) is drawn with
// smaller cards the same way. A best hand stored as anything but a list of card indices
// shows as no cards.
//
// Main thread only.

#include <string>
#include <vector>

#include "dialogs/BaseDialog.h"
#include "dialogs/DialogPager.h"
#include "dialogs/StatsLayout.h"

namespace poker {

class DialogStats : public BaseDialog {
public:
    // Null when the build fails.
    static DialogStats* create(stage::Layer* parent);

    bool initWithParent(stage::Layer* parent);

    // The caption right-aligned and the value left-aligned about the row's middle, at y.
    void addRow(float y, const char* caption, const char* value);

    void onButtonClicked(stage::Node* sender, stage::ControlEvent event) override;
    int getPageIndex() const { return pager_.page(); }
    stage::BitmapLabel* getPageLabel() const { return pager_.label(); }
    stage::ControlButton* getPrevButton() const { return pager_.prevButton(); }
    stage::ControlButton* getNextButton() const { return pager_.nextButton(); }
    // The labels and cards of a page (0 or 1); empty for any other number.
    const std::vector<stage::Node*>& getPageNodes(int page) const;

protected:
    DialogStats() = default;

private:
    void addBestHandCards();
    void addFiguresPage();
    // A caption right-aligned at captionX and a value left-aligned at valueX, on the page
    // being built.
    void addPair(float y, float captionX, float valueX, float scale, const char* caption, const std::string& value);
    // Shows the labels and cards of `page` and hides the other's.
    void showPage(int page);

    std::vector<stage::Node*> pages_[stats_layout::PAGE_COUNT];  // children of the background
    int building_ = 0;  // the page new labels go to
    DialogPager pager_;
};

}  // namespace poker
