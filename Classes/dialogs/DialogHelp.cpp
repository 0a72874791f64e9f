/*
 * Shows a fixed set of help pages one at a time in a scroll view. initWithParent builds all the
 * pages first, adding entries that make each page taller and then stacking them from the top, and
 * only then makes the pager and the scroll view. From there a page turn comes through the pager to
 * showPage, while keys and the mouse wheel both end in scrollBy. The dialog listens for keys
 * between onEnter and onExit.
 */
#include "dialogs/DialogHelp.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "dialogs/HandSample.h"
#include "dialogs/HelpTexts.h"
#include "sound/SFX.h"
#include "stage/scene/Sprite.h"
#include "stage/text/BitmapLabel.h"
#include "stage/ui/ControlButton.h"
#include "stage/ui/ScrollView.h"

namespace poker {

namespace layout = help_layout;
namespace texts = help_texts;

// On a failed build the Ref lets the half-built dialog go as the function returns; on success the
// caller gets an autoreleased pointer that it does not own.
DialogHelp* DialogHelp::create(stage::Layer* parent) {
    stage::Ref<DialogHelp> dialog = stage::adopt(new DialogHelp());
    if (!dialog->initWithParent(parent)) return nullptr;
    return dialog.autorelease();
}

bool DialogHelp::initWithParent(stage::Layer* parent) {
    if (!initWithSize(parent, DIALOG_BIG2)) return false;
    setCrossShown(true);
    const stage::Size box = getBackground()->getContentSize();

    // The tags must be set before any entry is added, because grow finds a page's running height
    // by its tag.
    for (int tag = 0; tag < layout::PAGE_COUNT; ++tag) {
        pages_[tag] = stage::Node::create();
        if (!pages_[tag]) return false;
        pages_[tag]->setTag(tag);
    }
    createPage0();
    createPage1();
    createPage2();
    createPage3();
    createPage4();
    // The running heights are finished with here: each page now carries its total in its content
    // size, which is what stackEntries reads.
    pageHeights_.fill(0.0f);

    // The callback reaches showPage, which uses scrollView_ without a null test, so the first
    // turnTo has to wait until the scroll view exists.
    if (!pager_.build(*this, layout::PAGER, [this](int page) { showPage(page); })) return false;

    scrollView_ = stage::ScrollView::create(
        stage::Size(box.width - layout::VIEW_NARROWER, box.height - layout::VIEW_SHORTER), pages_[0].get());
    if (!scrollView_) return false;
    scrollView_->setAnchorPoint(stage::Vec2());
    scrollView_->setPosition(0.0f, layout::VIEW_Y);
    scrollView_->setDirection(stage::ScrollView::Direction::Vertical);
    scrollView_->setBounceable(true);
    addDialogChild(scrollView_);

    pager_.turnTo(0);
    return true;
}

stage::Node* DialogHelp::getPage(int index) const {
    return index >= 0 && index < layout::PAGE_COUNT ? pages_[index].get() : nullptr;
}

void DialogHelp::createPage0() {
    stage::Node* page = pages_[0].get();
    addHeader(page, texts::RANKS_HEADER);
    addString(page, 0.0f, texts::RANKS_INTRO, false);
    for (const layout::RankSample& sample : layout::RANK_SAMPLES) {
        const int* c = sample.cards;
        HandSample* cards = HandSample::create(c[0], c[1], c[2], c[3], c[4]);
        // A sample that cannot be made is skipped together with its caption, and the rest of the
        // page is still built.
        if (!cards) continue;
        cards->highlightCards(std::vector<int>(sample.ranked, sample.ranked + sample.rankedCount));
        addNodeCenter(page, cards);
        addHeader(page, sample.caption, layout::TEXT_FONT);
    }
    addString(page, 0.0f, texts::RANKS_END, false);
    // The empty last entry adds a little height at the bottom and, through its true argument,
    // stacks the page. Stacking comes last because positions are counted down from the full
    // height.
    addString(page, 0.0f, "", true);
}

void DialogHelp::createPage1() { createTextPage(1); }
void DialogHelp::createPage2() { createTextPage(2); }
void DialogHelp::createPage3() { createTextPage(3); }
void DialogHelp::createPage4() { createTextPage(4); }

void DialogHelp::createTextPage(int tag) {
    stage::Node* page = pages_[tag].get();
    // Page 0 holds the card samples and has no text entry, so tag 1 reads TEXT_PAGES[0] and tag 4
    // reads TEXT_PAGES[3]; a tag of 0 would read before the array.
    const texts::TextPage& text = texts::TEXT_PAGES[tag - 1];
    addHeader(page, text.header);
    for (int i = 0; i < text.paragraphCount; ++i) addString(page, 0.0f, text.paragraphs[i], false);
    addString(page, 0.0f, "", true);
}

void DialogHelp::addHeader(stage::Node* page, const char* text) { addHeader(page, text, layout::HEADER_FONT); }

void DialogHelp::addHeader(stage::Node* page, const char* text, const char* font) {
    stage::BitmapLabel* label = stage::BitmapLabel::create(text ? text : "", font, layout::TEXT_WIDTH,
                                                           stage::TextAlign::Center);
    // Leaving before grow keeps the height in step with the children actually added.
    if (!label || !page) return;
    grow(page, label->getContentSize().height + layout::TEXT_GAP);
    // The anchor is on the top edge because stackEntries sets y as the top of each entry; the y of
    // 0 given here is only a placeholder until then.
    label->setAnchorPoint(stage::Vec2(0.5f, 1.0f));
    label->setPosition(layout::CENTRE_X, 0.0f);
    page->addChild(label);
}

void DialogHelp::addString(stage::Node* page, float x, const char* text, bool layOut) {
    stage::BitmapLabel* label = stage::BitmapLabel::create(text ? text : "", layout::TEXT_FONT, layout::TEXT_WIDTH,
                                                           stage::TextAlign::Left);
    if (!label || !page) return;
    grow(page, label->getContentSize().height + layout::TEXT_GAP);
    label->setAnchorPoint(stage::Vec2(0.0f, 1.0f));
    label->setPosition(x, 0.0f);
    page->addChild(label);
    if (layOut) stackEntries(page);
}

void DialogHelp::addNodeCenter(stage::Node* page, stage::Node* node) {
    if (!page || !node) return;
    grow(page, node->getContentSize().height + layout::NODE_GAP);
    node->setAnchorPoint(stage::Vec2(0.5f, 1.0f));
    // A hand sample is wider than its cards (room for a sixth): its cards are centred.
    const float width = node->getContentSize().width;
    auto* sample = dynamic_cast<HandSample*>(node);
    const float shown = sample ? sample->getCardsWidth() : width;
    // Moves the node right by half its unused width. For a node 600 wide whose cards take 500 from
    // its left edge, the centre shifts by 50 and the cards run from 250 left to 250 right of
    // CENTRE_X. Other nodes have shown equal to width and do not shift.
    node->setPosition(layout::CENTRE_X + (width - shown) * 0.5f, 0.0f);
    page->addChild(node);
}

void DialogHelp::grow(stage::Node* page, float by) {
    const int tag = page->getTag();
    // A node whose tag is not a page number is left at its size, since the tag indexes
    // pageHeights_.
    if (tag < 0 || tag >= layout::PAGE_COUNT) return;
    pageHeights_[tag] += by;
    page->setContentSize(stage::Size(layout::PAGE_WIDTH, pageHeights_[tag]));
}

void DialogHelp::stackEntries(stage::Node* page) {
    // y grows upwards, so the walk starts near the full height and goes down. On a page 300 high
    // with a first child 40 high, the first top is at 300 - STACK_TOP_GAP and the second at 260 -
    // STACK_TOP_GAP - STACK_GAP. Positions are set afresh, not shifted, so stacking again after
    // more entries is fine.
    float y = page->getContentSize().height - layout::STACK_TOP_GAP;
    for (stage::Node* child : page->getChildren()) {
        child->setPositionY(y);
        y -= child->getContentSize().height + layout::STACK_GAP;
    }
}

void DialogHelp::showPage(int page) {
    // The container is changed first because the minimum offset belongs to the page now in the
    // view. The index is not checked here and must be from 0 to PAGE_COUNT - 1.
    scrollView_->setContainer(pages_[page].get());
    scrollView_->updateInset();
    scrollView_->setContentOffset(scrollView_->minContainerOffset(), false);
}

// Covers a dialog destroyed without a last onExit, as a handler left in the dispatcher would point
// to a dead object.
DialogHelp::~DialogHelp() { stage::KeyDispatcher::shared().removeHandler(this); }

void DialogHelp::onEnter() {
    BaseDialog::onEnter();
    stage::KeyDispatcher::shared().addHandler(this, layout::KEY_PRIORITY);
}

void DialogHelp::onExit() {
    stage::KeyDispatcher::shared().removeHandler(this);
    BaseDialog::onExit();
}

void DialogHelp::scrollBy(float pixels) {
    if (!scrollView_) return;
    // Offsets run from the page's top showing (the lowest y) to its end showing (0).
    const stage::Vec2 offset = scrollView_->getContentOffset();
    const float top = scrollView_->minContainerOffset().y;
    const float end = scrollView_->maxContainerOffset().y;
    // With top at -600 and end at 0, an offset of -580 moved by -40 gives -620 and is held at
    // -600. std::clamp needs its lower bound no greater than its upper one, so std::min guards the
    // case where top lies above end.
    const float y = std::clamp(offset.y + pixels, std::min(top, end), end);
    scrollView_->setContentOffset(stage::Vec2(offset.x, y), false);
}

bool DialogHelp::onKeyPressed(stage::Key key) {
    // A page step is one LINE_STEP short of the view's height, so a strip of the old text stays in
    // sight: a view 400 high with a step of 40 moves by 360.
    const float page = scrollView_ ? scrollView_->getViewSize().height - layout::LINE_STEP : 0.0f;
    switch (key) {
        // The four scrolling keys count as handled even when the page is already at its end and
        // nothing moves.
        case stage::Key::Up: scrollBy(-layout::LINE_STEP); return true;
        case stage::Key::Down: scrollBy(layout::LINE_STEP); return true;
        case stage::Key::PageUp: scrollBy(-page); return true;
        case stage::Key::PageDown: scrollBy(page); return true;
        default: return false;
    }
}

bool DialogHelp::onWheel(float steps) {
    // A step up (positive) goes back towards the page's top.
    scrollBy(-steps * layout::WHEEL_STEP);
    return true;
}

void DialogHelp::onButtonClicked(stage::Node* sender, stage::ControlEvent event) {
    BaseDialog::onButtonClicked(sender, event);
    // The pager sees every click, the cross's included, and has only the sender to tell its own
    // buttons by.
    pager_.handleClick(sender);
}

}  // namespace poker
