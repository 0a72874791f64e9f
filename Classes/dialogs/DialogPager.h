#pragma once
// The page turning of a dialog of several pages: "Prev. page" and "Next page" buttons and
// an "N of M" label between them, built on the dialog's background with its builders.
// The dialog owns the nodes (they are children of its background) and says how a page is
// shown; the pager keeps the page number, the label and which button can be pressed (the
// buttons are disabled at the ends, pressed-looking while disabled).
//
// Main thread only, like the dialog it belongs to.

#include <functional>

namespace stage {
class BitmapLabel;
class ControlButton;
class Node;
}  // namespace stage

namespace poker {

class BaseDialog;

// Where a dialog puts its pager, in its background's coordinates (B its width).
struct PagerLayout {
    int pageCount = 1;
    const char* prev = "";
    const char* next = "";
    float prevX = 0.0f;          // "Prev. page" at (prevX, buttonsY)
    float nextFromRight = 0.0f;  // "Next page" at (B - nextFromRight, buttonsY)
    float buttonsY = 0.0f;
    const char* labelFormat = "%d of %d";  // page number, page count
    const char* labelFont = nullptr;
    float labelScale = 1.0f;
    float labelY = 0.0f;  // the label centred at (B x 0.5, labelY)
};

class DialogPager {
public:
    using ShowPage = std::function<void(int page)>;

    // Builds the buttons and the label on the dialog; false when one of them cannot be
    // built. `show` is called with the page to show at every turn, before the label and
    // buttons follow.
    bool build(BaseDialog& dialog, const PagerLayout& layout, ShowPage show);

    // Shows `page` (brought into range).
    void turnTo(int page);
    // Turns a page when `sender` is one of the pager's buttons and a page lies that way
    // (with the click sound); true when `sender` is one of them.
    bool handleClick(const stage::Node* sender);

    int page() const { return page_; }
    int pageCount() const { return layout_.pageCount; }
    stage::BitmapLabel* label() const { return label_; }
    stage::ControlButton* prevButton() const { return prev_; }
    stage::ControlButton* nextButton() const { return next_; }

private:
    PagerLayout layout_;
    ShowPage show_;
    int page_ = 0;
    stage::BitmapLabel* label_ = nullptr;  // children of the dialog's background
    stage::ControlButton* prev_ = nullptr;
    stage::ControlButton* next_ = nullptr;
};

}  // namespace poker
