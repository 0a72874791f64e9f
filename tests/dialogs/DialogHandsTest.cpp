// The hands dialog on a made-up history of 25 hands: pages, the filter, the keys, the
// export line, and a picture of its first page (screenshots/hands_dialog.png).

#include "dialogs/DialogHands.h"

#include <gtest/gtest.h>

#include "DialogPictureFixture.h"
#include "stage/input/KeyDispatcher.h"

namespace {

using poker::HandSummary;
using poker::HandSummaryPage;

// Hands 1..25; the human sat out every fifth; results alternate won and lost.
std::vector<HandSummary> madeUpHands() {
    std::vector<HandSummary> hands;
    const char* boards[] = {"Kh 7d 2c 9s 4h", "", "Ah Kh Qh", "Ts 9s 2d 2h"};
    // Newest first, the order source() counts on. Hand 23 has board 23 % 4 = 3, Bob as winner (23
    // % 3 is 2) and 1550 * 23 = 35650; hand 24 has Alice and -150 * 24 = -3600; hand 25 was sat
    // out, so it has no cards and result 0.
    for (long long n = 25; n >= 1; --n) {
        HandSummary h;
        h.number = n;
        h.played = n % 5 != 0;
        h.cards = h.played ? "Qd Jd" : "";
        h.board = boards[n % 4];
        h.won = n % 3 ? "Bob, a pair of Kings" : "Alice (folds)";
        h.result = h.played ? (n % 2 ? 1550 * n : -150 * n) : 0;
        hands.push_back(h);
    }
    return hands;
}

// Plays the hand store for the dialog. The source reads the fixture's members at each call, so a
// test may change hands or unreadable and see it at the dialog's next read.
class DialogHandsTest : public DialogPictureTest {
protected:
    poker::HandSummarySource source() {
        return [this](long long before, bool mine, std::size_t limit) {
            ++reads;
            HandSummaryPage p;
            std::size_t rows = 0;
            for (const HandSummary& h : hands) {
                // A before of 0 means from the newest; otherwise it is exclusive, so before 17
                // starts at hand 16. Hands left out here do not count towards the limit.
                if ((before && h.number >= before) || (mine && !h.played)) continue;
                if (rows == limit) break;
                p.hands.push_back(h);
                ++rows;
            }
            // Only a full page gets a nextBefore, the number of its oldest hand. With a limit of 9
            // the pages are 25 to 17, 16 to 8 and 7 to 1; the last has seven rows and gets none.
            // The check for hands matters at limit 0, when back() would have no element to give.
            if (rows == limit && !p.hands.empty()) p.nextBefore = p.hands.back().number;
            p.unreadable = unreadable;
            return p;
        };
    }
    std::vector<long long> numbers(const poker::DialogHands& d) const {
        std::vector<long long> out;
        for (const HandSummary& h : d.page().hands) out.push_back(h.number);
        return out;
    }
    // Goes straight to the shared dispatcher and returns whether a handler took the key.
    static bool key(stage::Key k) { return stage::KeyDispatcher::shared().dispatchKey(k); }

    std::vector<HandSummary> hands = madeUpHands();
    int unreadable = 0;
    int reads = 0;
};

TEST_F(DialogHandsTest, KeysMoveTheSelectionAndTurnThePages) {
    stage::Ref<poker::DialogHands> dialog = poker::DialogHands::create(table, source());
    ASSERT_TRUE(dialog);
    std::vector<long long> opened;
    dialog->setOpenHandler([&](long long n) { opened.push_back(n); });
    dialog->show();
    settle();
    EXPECT_EQ(numbers(*dialog), (std::vector<long long>{25, 24, 23, 22, 21, 20, 19, 18, 17}));
    struct Step {
        stage::Key key;
        int page;
        int row;
        long long first;  // the first hand of the page shown
    };
    // Each step starts where the one before ended. Up on the first row of page 2 lands on the last
    // row of page 1, and Down leads back. At either end the key changes nothing but still counts
    // as taken.
    const std::vector<Step> steps = {
        {stage::Key::Down, 0, 1, 25},     {stage::Key::Up, 0, 0, 25},      {stage::Key::Up, 0, 0, 25},
        {stage::Key::PageDown, 1, 0, 16}, {stage::Key::PageDown, 2, 0, 7}, {stage::Key::PageDown, 2, 0, 7},
        {stage::Key::Up, 1, 8, 16},       {stage::Key::Down, 2, 0, 7},     {stage::Key::PageUp, 1, 0, 16},
        {stage::Key::PageUp, 0, 0, 25},   {stage::Key::PageUp, 0, 0, 25},
    };
    for (const Step& s : steps) {
        EXPECT_TRUE(key(s.key));
        EXPECT_EQ(dialog->pageIndex(), s.page);
        EXPECT_EQ(dialog->selectedRow(), s.row);
        ASSERT_FALSE(dialog->page().hands.empty());
        EXPECT_EQ(dialog->page().hands[0].number, s.first);
    }
    // The steps end on page 0, row 0, so two rows down is hand 23.
    key(stage::Key::Down);
    key(stage::Key::Down);
    EXPECT_TRUE(key(stage::Key::Enter));
    EXPECT_EQ(opened, (std::vector<long long>{23}));
    // The last page holds 7 hands: down from its last row stays there.
    key(stage::Key::PageDown);
    key(stage::Key::PageDown);
    for (int i = 0; i < 10; ++i) key(stage::Key::Down);
    EXPECT_EQ(dialog->selectedRow(), 6);
    EXPECT_EQ(dialog->rowTexts(6)[0], "#1");
    EXPECT_FALSE(key(stage::Key::Left));
    dialog->dismiss(0);
    settle();
    EXPECT_FALSE(key(stage::Key::Down)) << "a closed dialog takes no keys";
}

TEST_F(DialogHandsTest, RowsShowTheHandAndTheFilterLeavesOutHandsNotPlayed) {
    unreadable = 2;
    stage::Ref<poker::DialogHands> dialog = poker::DialogHands::create(table, source());
    ASSERT_TRUE(dialog);
    struct Row {
        int row;
        std::array<std::string, 5> texts;
        stage::Color3B color;
    };
    // Row r holds hand 25 - r. A hand sat out shows a dash for the cards, no result and the plain
    // text colour; an empty board shows a dash too.
    const std::vector<Row> rows = {
        {0, {"#25", "-", "-", "Bob, a pair of Kings", ""}, poker::hands_layout::TEXT_COLOR},
        {1, {"#24", "Qd Jd", "Kh 7d 2c 9s 4h", "Alice (folds)", "-3,600"}, poker::hands_layout::LOSS_COLOR},
        {5, {"#20", "-", "Kh 7d 2c 9s 4h", "Bob, a pair of Kings", ""}, poker::hands_layout::TEXT_COLOR},
        {2, {"#23", "Qd Jd", "Ts 9s 2d 2h", "Bob, a pair of Kings", "+35,650"}, poker::hands_layout::WIN_COLOR},
        {7, {"#18", "Qd Jd", "Ah Kh Qh", "Alice (folds)", "-2,700"}, poker::hands_layout::LOSS_COLOR},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(dialog->rowTexts(r.row), r.texts);
        const stage::Color3B c = dialog->resultColor(r.row);
        EXPECT_TRUE(c.r == r.color.r && c.g == r.color.g && c.b == r.color.b) << r.row;
    }
    EXPECT_EQ(dialog->statusText(), "Page 1 - 2 kept hands could not be shown");
    // The filter is off already, yet setting it again makes the dialog read afresh: the count goes
    // from 2 to 1, with the singular.
    unreadable = 1;
    dialog->setMineOnly(false);
    EXPECT_EQ(dialog->statusText(), "Page 1 - 1 kept hand could not be shown");
    dialog->setMineOnly(true);
    // Hands 20 and 15 are passed over and the page still has nine rows, as the source filters
    // before it counts.
    EXPECT_EQ(numbers(*dialog), (std::vector<long long>{24, 23, 22, 21, 19, 18, 17, 16, 14}));
    dialog->setMineOnly(false);
    EXPECT_EQ(dialog->page().hands.size(), 9u);
}

TEST_F(DialogHandsTest, AnEmptyHistorySaysSoAndExportTellsItsResult) {
    hands.clear();
    int exports = 0;
    stage::Ref<poker::DialogHands> dialog =
        poker::DialogHands::create(table, source(), [&] { return "wrote " + std::to_string(++exports) + " hands"; });
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->statusText(), poker::hands_layout::EMPTY_TEXT);
    EXPECT_FALSE(dialog->older());
    EXPECT_FALSE(dialog->newer());
    dialog->exportHistory();
    EXPECT_EQ(dialog->statusText(), "wrote 1 hands");
    // Turning a page (none here) or the filter brings the page line back.
    dialog->setMineOnly(true);
    EXPECT_EQ(dialog->statusText(), poker::hands_layout::EMPTY_TEXT);
    EXPECT_EQ(exports, 1);
}

TEST_F(DialogHandsTest, PictureOfTheFirstPage) {
    unreadable = 1;
    stage::Ref<poker::DialogHands> dialog =
        poker::DialogHands::create(table, source(), [] { return std::string("wrote 25 hands to hands.txt"); });
    ASSERT_TRUE(dialog);
    dialog->show();
    key(stage::Key::Down);
    std::optional<stage::Image> picture = shoot("hands_dialog");
    ASSERT_TRUE(picture);
    // The first row's result is green, the second's red: sample inside their text.
    int green = 0, red = 0;
    // Hand 25 on the top row has no result; the red is from lost even hands such as 24, the green
    // from won odd ones such as 23. The full height is searched, so the rows' exact places do not
    // matter.
    for (int y = 0; y < picture->height(); ++y) {
        for (int x = 800; x < 930; ++x) {
            const stage::Color4B p = picture->at(x, y);
            green += p.g > 110 && p.r < 80 && p.b < 90;
            red += p.r > 160 && p.g < 80 && p.b < 80;
        }
    }
    EXPECT_GT(green, 20);
    EXPECT_GT(red, 20);
}

}  // namespace
