/*
 * Drives the help dialog through its buttons, a drag, the wheel and the keys, and checks its five
 * pages against the layout and text tables. The fixture opens the dialog in SetUp and lets it
 * settle, so each test begins on page 0 with a fresh listener. Taps, drags and wheel steps go in
 * through the test backend, and a frame runs before the result is read. The later tests walk the
 * pages' child nodes, whose order is part of what they check: header, content, closing empty
 * entry.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StoredDialogFixture.h"
#include "dialogs/DialogHelp.h"
#include "dialogs/HandSample.h"
#include "dialogs/HelpLayout.h"
#include "dialogs/HelpTexts.h"
#include "stage/input/KeyDispatcher.h"
#include "widgets/Card.h"
#include "stage/ui/ScrollView.h"

namespace {

namespace layout = poker::help_layout;
namespace texts = poker::help_texts;
using poker::DialogHelp;

class HelpTest : public StoredDialogTest {
protected:
    void SetUp() override {
        StoredDialogTest::SetUp();
        dialog = DialogHelp::create(parent.get());
        ASSERT_TRUE(dialog);
        dialog->setListener(&listener);
        dialog->show();
        frames(kSettle);
    }
    void TearDown() override {
        // Lets go of the dialog before the base class clears up, so that this reference does not
        // keep it alive past that.
        dialog = nullptr;
        StoredDialogTest::TearDown();
    }
    // Works for nodes placed directly on the dialog's background, since the child's position is
    // read in that node's coordinates.
    void tap(const stage::Node* child) {
        backend.tap(dialog->getBackground()->convertToWorldSpace(child->getPosition()));
        frame();
    }
    // The page on screen sits at the top of the scroll view.
    void expectAtTopOf(int page) {
        stage::ScrollView* view = dialog->getScrollView();
        EXPECT_EQ(view->getContainer(), dialog->getPage(page));
        EXPECT_EQ(view->getContentOffset(), view->minContainerOffset());
    }
    // A vertical drag on the page from the view's middle.
    void dragPage(float by) {
        // World y grows upwards, so a positive distance is a finger moving up, which scrolls the
        // page down. The way is cut in four, 75, 150, 225 and 300 for a drag of 300, with a frame
        // after each; the frames at the end let the page come to rest.
        const stage::Vec2 from = dialog->getBackground()->convertToWorldSpace(stage::Vec2(400.0f, 300.0f));
        backend.touchDown(0, from);
        frame();
        for (int i = 1; i <= 4; ++i) {
            backend.touchMove(0, from + stage::Vec2(0.0f, by * static_cast<float>(i) / 4.0f));
            frame();
        }
        backend.touchUp(0, from + stage::Vec2(0.0f, by));
        frames(kSettle);
    }

    // Made with the fixture, before SetUp has run, so it gets no parent. It stands before the
    // dialog so that it is destroyed after that reference.
    RecordingListener listener{nullptr};
    stage::Ref<DialogHelp> dialog;
};

TEST_F(HelpTest, OpensOnTheFirstPageWithPrevDisabledInItsPressedLook) {
    EXPECT_EQ(dialog->getPageIndex(), 0);
    EXPECT_EQ(dialog->getPageLabel()->getString(), "1 of 5");
    expectAtTopOf(0);
    stage::ControlButton* prev = dialog->getPrevButton();
    EXPECT_FALSE(prev->isEnabled());
    EXPECT_TRUE(dialog->getNextButton()->isEnabled());
    // Disabled, the button shows the pressed image and the pressed font.
    EXPECT_EQ(prev->getState(), stage::ControlState::Disabled);
    ASSERT_NE(prev->getBackgroundForState(stage::ControlState::Disabled), nullptr);
    EXPECT_NE(prev->getBackgroundForState(stage::ControlState::Disabled),
              prev->getBackgroundForState(stage::ControlState::Normal));
    auto* title = dynamic_cast<stage::BitmapLabel*>(prev->getTitleLabelForState(stage::ControlState::Disabled));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), layout::PREV);
    EXPECT_EQ(title->getFontFile(), poker::dialog_layout::BUTTON_PRESSED_FONT);
}

TEST_F(HelpTest, EveryPageIsReachedForwardsAndBackwards) {
    // The rows are one walk: each depends on the page and the click count the row before left.
    // Eleven taps give nine clicks, as the two on a disabled button count for nothing; the last
    // row shows that Next still works after the way back.
    struct Step {
        bool next;  // the button tapped: "Next page" or "Prev. page"
        int page;
        const char* label;
        bool prevEnabled;
        bool nextEnabled;
        int clicks;  // in all, so far
    } steps[] = {
        {true, 1, "2 of 5", true, true, 1},    {true, 2, "3 of 5", true, true, 2},
        {true, 3, "4 of 5", true, true, 3},    {true, 4, "5 of 5", true, false, 4},
        {true, 4, "5 of 5", true, false, 4},   // disabled: no page, no click
        {false, 3, "4 of 5", true, true, 5},   {false, 2, "3 of 5", true, true, 6},
        {false, 1, "2 of 5", true, true, 7},   {false, 0, "1 of 5", false, true, 8},
        {false, 0, "1 of 5", false, true, 8},  {true, 1, "2 of 5", true, true, 9},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.next ? "next to " : "prev to ") + s.label);
        tap(s.next ? dialog->getNextButton() : dialog->getPrevButton());
        EXPECT_EQ(dialog->getPageIndex(), s.page);
        EXPECT_EQ(dialog->getPageLabel()->getString(), s.label);
        EXPECT_EQ(dialog->getPrevButton()->isEnabled(), s.prevEnabled);
        EXPECT_EQ(dialog->getNextButton()->isEnabled(), s.nextEnabled);
        EXPECT_EQ(clicks(), s.clicks);
        expectAtTopOf(s.page);
    }
    EXPECT_TRUE(listener.told.empty());
    EXPECT_EQ(dialog->getParent(), parent.get());
}

TEST_F(HelpTest, APageShownAgainStartsAtItsTopAndADragKeepsItsSidewaysPlace) {
    const stage::Vec2 top = dialog->getScrollView()->getContentOffset();
    dragPage(300.0f);
    const stage::Vec2 scrolled = dialog->getScrollView()->getContentOffset();
    EXPECT_GT(scrolled.y, top.y) << "the first page is taller than the view and scrolls";
    EXPECT_EQ(scrolled.x, top.x) << "a vertical drag leaves the page's x alone";
    // Away and back without another scroll: the page must forget the offset the drag left.
    tap(dialog->getNextButton());
    tap(dialog->getPrevButton());
    expectAtTopOf(0);
}

// The wheel and the keys scroll the page on screen, within its two ends; the scene under
// the dialog does not hear them.
TEST_F(HelpTest, TheWheelAndTheKeysScrollThePageWithinItsEnds) {
    stage::ScrollView* view = dialog->getScrollView();
    // The y offset is negative at the page's top and rises to 0 at its end, so progress is
    // measured as offset minus top and the whole way is -top.
    const float top = view->minContainerOffset().y;
    // A page key moves by the view's height less one line step, so a line of the old view stays in
    // sight.
    const float page = view->getViewSize().height - layout::LINE_STEP;
    // The steps below go as far as two wheel steps plus a page before they test the end; on a page
    // too short for that they would be stopped early and the sums would not hold.
    ASSERT_LT(top, -2.0f * page) << "the first page is more than two views tall";
    struct Step {
        const char* what;
        int wheel;  // wheel steps, or 0 for the key
        stage::Key key;
        float expected;  // the offset after it, from the page's top
    };
    // Each expected value is the place reached, not the distance moved: one wheel step down, three
    // more make 4, two back leave 2. The large counts, 20 and -500, are there to overshoot the
    // ends.
    const Step steps[] = {
        {"a wheel step towards the player scrolls down", -1, stage::Key::Unknown, layout::WHEEL_STEP},
        {"three more", -3, stage::Key::Unknown, 4.0f * layout::WHEEL_STEP},
        {"a step away scrolls back up", 2, stage::Key::Unknown, 2.0f * layout::WHEEL_STEP},
        {"Down, a line", 0, stage::Key::Down, 2.0f * layout::WHEEL_STEP + layout::LINE_STEP},
        {"Up, a line", 0, stage::Key::Up, 2.0f * layout::WHEEL_STEP},
        {"PageDown", 0, stage::Key::PageDown, 2.0f * layout::WHEEL_STEP + page},
        {"PageUp", 0, stage::Key::PageUp, 2.0f * layout::WHEEL_STEP},
        {"up past the top stops there", 20, stage::Key::Unknown, 0.0f},
        {"Up at the top stays", 0, stage::Key::Up, 0.0f},
        {"down past the end stops there", -500, stage::Key::Unknown, -top},
        {"PageDown at the end stays", 0, stage::Key::PageDown, -top},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.wheel != 0) {
            backend.wheel(static_cast<float>(s.wheel));
        } else {
            stage::Stage::instance().injectKey(s.key);
        }
        frame();
        EXPECT_FLOAT_EQ(view->getContentOffset().y - top, s.expected);
    }
    // Another page starts at its top again.
    tap(dialog->getNextButton());
    expectAtTopOf(1);
}

TEST_F(HelpTest, OtherKeysAndAClosedDialogLeaveTheKeysToOthers) {
    EXPECT_FALSE(dialog->onKeyPressed(stage::Key('F')));
    EXPECT_FALSE(dialog->onKeyPressed(stage::Key::Enter));
    EXPECT_TRUE(stage::KeyDispatcher::shared().hasHandler(dialog.get()));
    tap(dialog->getCrossButton());
    frames(kSettle);
    EXPECT_FALSE(stage::KeyDispatcher::shared().hasHandler(dialog.get()));
}

// The page never runs up into the dialog's top border: the view ends a margin below it.
TEST_F(HelpTest, TheViewKeepsAMarginUnderTheTopBorder) {
    stage::ScrollView* view = dialog->getScrollView();
    // The view's position is its lower edge, so adding the height gives its top in the
    // background's coordinates.
    const float viewTop = view->getPositionY() + view->getViewSize().height;
    EXPECT_FLOAT_EQ(dialog->getBackground()->getContentSize().height - viewTop, layout::VIEW_TOP_MARGIN);
    // Guards the constant itself: the check above would also pass with a margin of 0.
    EXPECT_GE(layout::VIEW_TOP_MARGIN, 40.0f);
}

TEST_F(HelpTest, TheCrossClosesWithZeroOnAnyPage) {
    tap(dialog->getNextButton());
    tap(dialog->getNextButton());
    tap(dialog->getCrossButton());
    frames(kSettle);
    ASSERT_EQ(listener.told.size(), 1u);
    EXPECT_EQ(listener.told[0].code, 0);
    EXPECT_EQ(clicks(), 3);
}

TEST_F(HelpTest, EachPageStacksItsEntriesFromTheTop) {
    // In page order. The size check below makes a new page fail to compile until its header is
    // listed here.
    const char* headers[] = {texts::RANKS_HEADER, texts::TEXT_PAGES[0].header, texts::TEXT_PAGES[1].header,
                             texts::TEXT_PAGES[2].header, "This game"};
    static_assert(std::size(headers) == layout::PAGE_COUNT);
    for (int p = 0; p < layout::PAGE_COUNT; ++p) {
        SCOPED_TRACE(p);
        stage::Node* page = dialog->getPage(p);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->getTag(), p);
        EXPECT_EQ(page->getContentSize().width, layout::PAGE_WIDTH);
        const std::vector<stage::Node*>& entries = page->getChildren();
        ASSERT_GE(entries.size(), 3u);
        auto* header = dynamic_cast<stage::BitmapLabel*>(entries.front());
        ASSERT_NE(header, nullptr);
        EXPECT_EQ(header->getString(), headers[p]);
        EXPECT_EQ(header->getFontFile(), layout::HEADER_FONT);
        // Headers 40 below their text, paragraphs 40, centred nodes 20: the page's height.
        float height = 0.0f;
        // Two sums run side by side. y is the upper edge expected for the next entry, one
        // STACK_GAP under the last; height adds a gap that depends on the kind of entry. With the
        // 40 and 20 above, a text 100 tall adds 140 and a sample 100 tall adds 120.
        float y = entries.front()->getPositionY();
        EXPECT_FLOAT_EQ(y, page->getContentSize().height - layout::STACK_TOP_GAP);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const stage::Node* e = entries[i];
            const bool sample = dynamic_cast<const poker::HandSample*>(e) != nullptr;
            height += e->getContentSize().height + (sample ? layout::NODE_GAP : layout::TEXT_GAP);
            EXPECT_FLOAT_EQ(e->getPositionY(), y) << "entry " << i;
            y -= e->getContentSize().height + layout::STACK_GAP;
        }
        EXPECT_FLOAT_EQ(page->getContentSize().height, height);
        auto* last = dynamic_cast<stage::BitmapLabel*>(entries.back());
        ASSERT_NE(last, nullptr);
        EXPECT_EQ(last->getString(), "") << "every page ends with the empty entry that lays it out";
    }
    // The text pages: a header, their paragraphs in order, the closing entry.
    for (int p = 1; p < layout::PAGE_COUNT; ++p) {
        // Page 0 holds the ranks, so page p shows text p - 1; entry 0 is the header, so paragraph
        // i is entry i + 1.
        const texts::TextPage& text = texts::TEXT_PAGES[p - 1];
        const std::vector<stage::Node*>& entries = dialog->getPage(p)->getChildren();
        ASSERT_EQ(entries.size(), static_cast<std::size_t>(text.paragraphCount) + 2u);
        for (int i = 0; i < text.paragraphCount; ++i) {
            auto* paragraph = dynamic_cast<stage::BitmapLabel*>(entries[static_cast<std::size_t>(i) + 1]);
            ASSERT_NE(paragraph, nullptr);
            EXPECT_EQ(paragraph->getString(), text.paragraphs[i]);
            EXPECT_EQ(paragraph->getFontFile(), layout::TEXT_FONT);
            EXPECT_EQ(paragraph->getAnchorPoint(), stage::Vec2(0.0f, 1.0f));
            EXPECT_EQ(paragraph->getPositionX(), 0.0f);
            EXPECT_LE(paragraph->getContentSize().width, layout::TEXT_WIDTH);
        }
    }
}

TEST_F(HelpTest, TheRankPageShowsEachSampleAboveItsCaption) {
    const std::vector<stage::Node*>& entries = dialog->getPage(0)->getChildren();
    // Header, introduction, nine samples with captions, the spacer and the closing entry.
    ASSERT_EQ(entries.size(), 2u + 2u * std::size(layout::RANK_SAMPLES) + 2u);
    EXPECT_EQ(dynamic_cast<stage::BitmapLabel*>(entries[1])->getString(), texts::RANKS_INTRO);
    auto* intro = dynamic_cast<stage::BitmapLabel*>(entries[1]);
    // Taken from the column's full width, not the label's own, because wrapped text can be
    // narrower. World coordinates make it comparable with nodes that have other anchors or
    // parents.
    const float columnMiddle = intro->convertToWorldSpace(stage::Vec2(layout::TEXT_WIDTH * 0.5f, 0.0f)).x;
    auto* header = dynamic_cast<stage::BitmapLabel*>(entries[0]);
    EXPECT_NEAR(header->convertToWorldSpace(stage::Vec2(header->getContentSize().width * 0.5f, 0.0f)).x,
                columnMiddle, 0.5f);
    for (std::size_t i = 0; i < std::size(layout::RANK_SAMPLES); ++i) {
        const layout::RankSample& expected = layout::RANK_SAMPLES[i];
        SCOPED_TRACE(expected.caption);
        // Samples and captions alternate after the two opening entries: pair 0 is entries 2 and 3,
        // pair 8 entries 18 and 19, which leaves 20 for the spacer and 21 for the closing entry.
        auto* sample = dynamic_cast<poker::HandSample*>(entries[2 + 2 * i]);
        auto* caption = dynamic_cast<stage::BitmapLabel*>(entries[3 + 2 * i]);
        ASSERT_NE(sample, nullptr);
        ASSERT_NE(caption, nullptr);
        ASSERT_EQ(sample->getCards().size(), 5u);
        for (int k = 0; k < 5; ++k) EXPECT_EQ(sample->getCards()[k]->getCard(), expected.cards[k]);
        // The five cards, the caption and the paragraphs' column share one middle.
        const std::vector<poker::Card*>& cards = sample->getCards();
        // Measured on the cards rather than on the sample node, so cards placed off centre inside
        // it would show. Their boxes are in the sample's coordinates and are converted from there.
        const float left = sample->convertToWorldSpace(cards.front()->getBoundingBox().origin).x;
        const stage::Rect lastBox = cards.back()->getBoundingBox();
        const float right = sample->convertToWorldSpace(stage::Vec2(lastBox.origin.x + lastBox.size.width, 0.0f)).x;
        EXPECT_NEAR((left + right) * 0.5f, columnMiddle, 0.5f);
        EXPECT_NEAR(right - left, sample->getCardsWidth(), 0.5f);
        EXPECT_EQ(caption->getString(), expected.caption);
        EXPECT_EQ(caption->getFontFile(), layout::TEXT_FONT);
        EXPECT_EQ(caption->getAlignment(), stage::TextAlign::Center);
        EXPECT_NEAR(caption->convertToWorldSpace(stage::Vec2(caption->getContentSize().width * 0.5f, 0.0f)).x,
                    columnMiddle, 0.5f);
        // Positions are upper edges here, so this puts the caption's top below the sample's lower
        // edge.
        EXPECT_LT(caption->getPositionY(), sample->getPositionY() - sample->getContentSize().height);
    }
    EXPECT_EQ(dynamic_cast<stage::BitmapLabel*>(entries[entries.size() - 2])->getString(), texts::RANKS_END);
    // The last caption is above the page's lower edge, so scrolling to the end shows it.
    const stage::Node* lastCaption = entries[entries.size() - 3];
    // Only the spacer and the closing entry come after this caption. Position minus height is its
    // lower edge, and 0 is the page's.
    EXPECT_GT(lastCaption->getPositionY() - lastCaption->getContentSize().height, 0.0f);
}

}  // namespace
