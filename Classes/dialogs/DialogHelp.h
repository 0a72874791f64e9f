#pragma once
// The rules of Texas hold 'em in four pages: the rank of hands with a row of sample cards
// for each (HandSample), the deal and the betting rounds, the betting structures, and the
// showdown; then a fifth, "This game", on the controls, levels, the bonus, the timer and
// the settings. One page shows at a time in a vertical scroll view; "Prev. page" and
// "Next page" turn the pages and are disabled (in their pressed look) at the two ends;
// every page shown starts at its top. The label between the buttons says "2 of 5". While
// the dialog is on screen the mouse wheel and the Up, Down, PageUp and PageDown keys
// scroll the page (it takes those keys before the scene under it).
//
// Ownership: the dialog holds its four pages from their build until it goes, whichever is
// in the scroll view; pages are stacked from the top as entries are added.
//
// Main thread only.

#include <array>

#include "dialogs/BaseDialog.h"
#include "dialogs/DialogPager.h"
#include "dialogs/HelpLayout.h"
#include "stage/base/Ref.h"
#include "stage/input/KeyDispatcher.h"

namespace stage {
class ScrollView;
}

namespace poker {

class DialogHelp : public BaseDialog, public stage::KeyHandler {
public:
    // Null when the build fails.
    static DialogHelp* create(stage::Layer* parent);

    bool initWithParent(stage::Layer* parent);

    // --- Page building (each adds one entry to the page and grows the page's height) -----
    void createPage0();
    void createPage1();
    void createPage2();
    void createPage3();
    void createPage4();
    // A centred header in the header font, or in `font`.
    void addHeader(stage::Node* page, const char* text);
    void addHeader(stage::Node* page, const char* text, const char* font);
    // A left-aligned paragraph at x; with `layOut`, the whole page is then stacked from its top.
    void addString(stage::Node* page, float x, const char* text, bool layOut);
    // A node centred on the paragraphs' column (a hand sample by its five cards).
    void addNodeCenter(stage::Node* page, stage::Node* node);

    // Puts `page` into the scroll view at its top.
    void showPage(int page);

    // The cross, then the two page buttons.
    void onButtonClicked(stage::Node* sender, stage::ControlEvent event) override;

    // Scrolls the page by `pixels`, positive towards its end, within its ends.
    void scrollBy(float pixels);
    bool onKeyPressed(stage::Key key) override;
    bool onWheel(float steps) override;
    void onEnter() override;
    void onExit() override;

    int getPageIndex() const { return pager_.page(); }
    stage::Node* getPage(int index) const;
    stage::ScrollView* getScrollView() const { return scrollView_; }
    stage::BitmapLabel* getPageLabel() const { return pager_.label(); }
    stage::ControlButton* getPrevButton() const { return pager_.prevButton(); }
    stage::ControlButton* getNextButton() const { return pager_.nextButton(); }

protected:
    DialogHelp() = default;
    ~DialogHelp() override;

private:
    void createTextPage(int tag);
    void stackEntries(stage::Node* page);
    // Grows the page's height (by its tag) and its content size with it.
    void grow(stage::Node* page, float by);

    std::array<stage::Ref<stage::Node>, help_layout::PAGE_COUNT> pages_;
    std::array<float, help_layout::PAGE_COUNT> pageHeights_{};  // only while building
    stage::ScrollView* scrollView_ = nullptr;  // children of the background
    DialogPager pager_;
};

}  // namespace poker
