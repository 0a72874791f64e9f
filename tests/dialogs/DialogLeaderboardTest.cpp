// The local leaderboard dialog: stored profiles shown as rows in each tab's order with the
// chip texts, the band on the human's row, the tabs switched by their buttons and by Left,
// Right and Tab, the back key and the cross closing it, and the alone rule.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StoredDialogFixture.h"
#include "dialogs/DialogLeaderboard.h"
#include "dialogs/LeaderboardLayout.h"
#include "dialogs/DialogStats.h"
#include "profile/NumberFormat.h"
#include "profile/PlayersBuilder.h"
#include "profile/Settings.h"
#include "stage/input/KeyDispatcher.h"
#include "stage/ui/ControlButton.h"

namespace {

namespace layout = poker::leaderboard_layout;
using poker::DialogLeaderboard;
using poker::LeaderboardOrder;

// One profile written to the store before the board opens. Id 0 is the human and 1 to 20 are the
// opponents; a profile that is not listed keeps the game's defaults, such as Mary's 1,000 chips at
// level 1.
struct Stored {
    int id;
    unsigned long long cash;
    int level;
    int score;
};

// What a row says: its rank, name and value texts.
struct Shown {
    std::string rank, name, value;
    bool operator==(const Shown&) const = default;
};

// Stands in the same namespace as Shown so that argument-dependent lookup finds it: a failed
// comparison then prints the rows as text instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Shown& s) {
    return out << "{" << s.rank << " " << s.name << " " << s.value << "}";
}

// The two top lists may be shorter than the board, because only as many rows as they hold are
// compared. The human's position is given separately, so a human far down the list needs no full
// listing.
struct BoardCase {
    const char* name;
    const char* nick;
    std::vector<Stored> stored;
    std::vector<Shown> chipsTop;  // the first rows of the chips tab
    int humanByChips;             // the human's position (0-based) on it
    std::vector<Shown> levelTop;
    int humanByLevel;
};

// Built once, on the first call. In the second case Ace and Linda both hold 40,000 and the human
// goes first. In the third the human has no chips and drops behind all twenty opponents to
// position 20. He is last by level too, although Mary is also at level 1, so equal levels do not
// always put the human first.
const std::vector<BoardCase>& boardCases() {
    static const std::vector<BoardCase> cases = {
        {"a fresh installation", "",
         {},
         {{"1.", "You", "1,000"}, {"2.", "Mary", "1,000"}, {"3.", "Linda", "1,000"}},
         0,
         {{"1.", "You", "1"}, {"2.", "Mary", "1"}},
         0},
        {"a rich opponent, a levelled human", "Ace",
         {{14, 2'500'000, 2, 30}, {0, 40'000, 9, 500}, {2, 40'000, 3, 0}},
         {{"1.", "Kevin", "2,500,000"}, {"2.", "Ace", "40,000"}, {"3.", "Linda", "40,000"}, {"4.", "Mary", "1,000"}},
         1,
         {{"1.", "Ace", "9"}, {"2.", "Linda", "3"}, {"3.", "Kevin", "2"}, {"4.", "Mary", "1"}},
         0},
        {"a broke human in the second column", "",
         {{0, 0, 1, 0}},
         {{"1.", "Mary", "1,000"}},
         20,
         {{"1.", "Mary", "1"}},
         20},
    };
    return cases;
}

class DialogLeaderboardTest : public StoredDialogTest {
protected:
    // Loads the profile before changing it, so the fields a case does not mention, the name above
    // all, stay as the roster gives them. That is how id 14 appears as Kevin without a name in the
    // table.
    static void saveProfile(const Stored& s) {
        poker::PlayersBuilder* roster = poker::PlayersBuilder::getInstance();
        poker::PlayerInfo p = roster->load(s.id);
        p.cash = s.cash;
        p.level = s.level;
        p.score = s.score;
        roster->save(p);
    }
    // Reads the texts from the labels on the page, not from the profiles, so it sees what a player
    // sees. If the page has fewer than n rows the result is shorter and the comparison with the
    // expected list fails.
    static std::vector<Shown> shown(const DialogLeaderboard& dialog, LeaderboardOrder order, std::size_t n) {
        std::vector<Shown> rows;
        for (const auto& l : dialog.getRowLabels(order)) {
            if (rows.size() == n) break;
            rows.push_back({l.rank->getString(), l.name->getString(), l.value->getString()});
        }
        return rows;
    }
    // Keeps the dialog in the fixture's Ref and returns a plain pointer to it, null if creation
    // failed, so callers assert on it before use. It overwrites the Ref, so a test that opens
    // several boards closes the earlier one first.
    DialogLeaderboard* open() {
        dialog = DialogLeaderboard::create(parent.get());
        EXPECT_TRUE(dialog);
        if (dialog) showSettled(dialog.get());
        return dialog.get();
    }
    // May be called at any time: without a dialog, or with one that has already left its parent,
    // it only clears the Ref. Otherwise the frames let the closing run to its end before the Ref
    // is dropped.
    void closeAll() {
        if (dialog && dialog->getParent()) {
            dialog->dismiss(0);
            frames(kSettle);
        }
        dialog = nullptr;
    }
    // The board is closed while the base fixture is still up, since closing it needs running
    // frames.
    void TearDown() override {
        closeAll();
        StoredDialogTest::TearDown();
    }

    // Holds the dialog beyond its removal from the parent, so that a test can still ask a closed
    // board for its parent or its tab.
    stage::Ref<DialogLeaderboard> dialog;
};

TEST_F(DialogLeaderboardTest, StoredProfilesShowAsRowsInEachTabsOrderWithTheHumanMarked) {
    for (const BoardCase& c : boardCases()) {
        SCOPED_TRACE(c.name);
        // Ids 0 to 20 cover the human and every opponent, so nothing saved by the previous case
        // leaks into this one.
        for (int id = 0; id <= 20; ++id) store().remove("player" + std::to_string(id));
        store().remove("nickname");
        // Without a nickname the entry stays removed, and the human's row then reads "You".
        if (*c.nick) {
            ASSERT_TRUE(Settings::setNickName(c.nick));
        }
        for (const Stored& s : c.stored) saveProfile(s);
        DialogLeaderboard* board = open();
        ASSERT_NE(board, nullptr);

        // Both tabs are checked on one open board, including the one that is hidden at the time:
        // its rows and band exist already.
        const struct {
            LeaderboardOrder order;
            const std::vector<Shown>& top;
            int human;
        } tabs[] = {{LeaderboardOrder::Chips, c.chipsTop, c.humanByChips},
                    {LeaderboardOrder::Level, c.levelTop, c.humanByLevel}};
        for (const auto& t : tabs) {
            SCOPED_TRACE(t.order == LeaderboardOrder::Chips ? "by chips" : "by level");
            // Stops the test here if rows are missing, because the checks below index the rows by
            // the human's position, which goes up to 20, the last valid index.
            ASSERT_EQ(board->getRowLabels(t.order).size(), 21u) << "the human and the twenty opponents";
            EXPECT_EQ(shown(*board, t.order, t.top.size()), t.top);
            EXPECT_TRUE(board->getRows(t.order)[t.human].human);

            // The band lies behind the human's row, in its column, and nowhere else.
            stage::Node* band = board->getHumanBand(t.order);
            ASSERT_NE(band, nullptr);
            const auto& labels = board->getRowLabels(t.order)[t.human];
            const float rowY = labels.name->getPosition().y;
            // The band is placed by its edge and the labels by their middle, so half the band's
            // height is added before the two are compared.
            EXPECT_FLOAT_EQ(band->getPosition().y + layout::BAND_HEIGHT * 0.5f, rowY);
            // Integer division turns a position into a column. Position 0 gives the first column,
            // and position 20, the broke human, is meant to give the second.
            const float column = layout::COLUMN_X[t.human / layout::ROWS_PER_COLUMN];
            EXPECT_FLOAT_EQ(band->getPosition().x, column + layout::BAND_LEFT);
            EXPECT_GE(labels.name->getPosition().x, band->getPosition().x);
            EXPECT_LE(labels.value->getPosition().x, band->getPosition().x + layout::BAND_WIDTH);
            EXPECT_EQ(band->getParent(), board->getPage(t.order));
        }
        // Closed inside the loop: the next round rewrites the store and needs a new board to read
        // it.
        closeAll();
    }
}

TEST_F(DialogLeaderboardTest, LongNamesAndAmountsStayInsideTheirColumn) {
    Settings::setNickName("Wwwwwwwwwwwwwwww");
    // The largest value an unsigned 64-bit number can hold, thus the longest amount a row can be
    // asked to show. It also puts the human in row 0 of the chips tab, which is the row read
    // below.
    saveProfile(Stored{0, 18'446'744'073'709'551'615ull, 1, 0});
    DialogLeaderboard* board = open();
    ASSERT_NE(board, nullptr);
    const auto& first = board->getRowLabels(LeaderboardOrder::Chips)[0];
    EXPECT_EQ(first.value->getString(), poker::formatBigNumber(18'446'744'073'709'551'615ull))
        << "too long in full: the short form";
    // The content size does not include the label's scale, so the width on screen is the product
    // of the two. The 0.01 absorbs float rounding.
    EXPECT_LE(first.value->getContentSize().width * first.value->getScaleX(), layout::VALUE_MAX_WIDTH + 0.01f);
    EXPECT_LE(first.name->getContentSize().width * first.name->getScaleX(), layout::NAME_MAX_WIDTH + 0.01f);
    // Two widths within their limits could still overlap if the labels stood too close, so the
    // edges are compared as well.
    EXPECT_LE(rightEdge(first.name), leftEdge(first.value)) << "the name ends before the amount starts";
}

TEST_F(DialogLeaderboardTest, AccentedNamesKeepTheirLetters) {
    ASSERT_TRUE(Settings::setNickName("Zoé"));
    DialogLeaderboard* board = open();
    ASSERT_NE(board, nullptr);
    const auto& row = board->getRowLabels(LeaderboardOrder::Chips)[0];
    ASSERT_EQ(row.name->getString(), "Zoé");
    stage::Ref<stage::BitmapLabel> plain = stage::BitmapLabel::create("Zo", layout::ROW_FONT);
    ASSERT_TRUE(plain);
    // The string would be right even if the font had no such glyph, so the drawn width is compared
    // with that of "Zo". The margin of 5 asks for a real letter's width and not a rounding
    // difference.
    EXPECT_GT(row.name->getContentSize().width, plain->getContentSize().width + 5.0f) << "the é is drawn";
}

TEST_F(DialogLeaderboardTest, TabsSwitchByTheirButtonsAndByLeftRightAndTab) {
    // Plain names for the ways to switch tabs, so that each case can list a sequence of them.
    enum Input { ChipsButton, LevelButton, Left, Right, Tab };
    const struct {
        const char* name;
        std::vector<Input> inputs;
        LeaderboardOrder after;
        int clicks;
    } cases[] = {
        {"opens on chips", {}, LeaderboardOrder::Chips, 0},
        {"the level button", {LevelButton}, LeaderboardOrder::Level, 1},
        {"and back by the chips button", {LevelButton, ChipsButton}, LeaderboardOrder::Chips, 2},
        {"the open tab's button does nothing", {ChipsButton}, LeaderboardOrder::Chips, 0},
        {"Right", {Right}, LeaderboardOrder::Level, 0},
        {"Right twice stays", {Right, Right}, LeaderboardOrder::Level, 0},
        {"Right then Left", {Right, Left}, LeaderboardOrder::Chips, 0},
        {"Tab", {Tab}, LeaderboardOrder::Level, 0},
        {"Tab twice", {Tab, Tab}, LeaderboardOrder::Chips, 0},
        {"Tab after Right", {Right, Tab}, LeaderboardOrder::Chips, 0},
    };
    // Every case opens a new board and so starts on the chips tab. Right and Left stop at the
    // ends, while Tab goes round: Right then Tab leads to level and back to chips.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DialogLeaderboard* board = open();
        ASSERT_NE(board, nullptr);
        // The click count runs on over all cases, so only the difference counts. Keys switch
        // silently; a tap clicks only when it hits the button of the tab that is not open.
        const int before = clicks();
        for (Input input : c.inputs) {
            switch (input) {
                case ChipsButton: tapAt(onScreen(board->getTabButton(LeaderboardOrder::Chips))); break;
                case LevelButton: tapAt(onScreen(board->getTabButton(LeaderboardOrder::Level))); break;
                case Left: backend.key(stage::Key::Left); break;
                case Right: backend.key(stage::Key::Right); break;
                case Tab: backend.key(stage::Key::Tab); break;
            }
            // One frame for each input, so that a second key meets the tab the first one opened.
            frame();
        }
        EXPECT_EQ(board->getTab(), c.after);
        const LeaderboardOrder other = c.after == LeaderboardOrder::Chips ? LeaderboardOrder::Level : LeaderboardOrder::Chips;
        EXPECT_TRUE(board->getPage(c.after)->isVisible());
        EXPECT_FALSE(board->getPage(other)->isVisible());
        // This is also why a tap on the open tab's button neither switches nor clicks.
        EXPECT_FALSE(board->getTabButton(c.after)->isEnabled()) << "the open tab's button is pressed";
        EXPECT_TRUE(board->getTabButton(other)->isEnabled());
        EXPECT_EQ(clicks() - before, c.clicks);
        closeAll();
    }
}

TEST_F(DialogLeaderboardTest, TheBackKeyAndTheCrossCloseItWithCodeZero) {
    for (bool back : {true, false}) {
        SCOPED_TRACE(back ? "back key" : "cross");
        // Created anew for each round so that its record starts empty, and it lives until the
        // board has finished closing and reported to it.
        RecordingListener listener(parent.get());
        DialogLeaderboard* board = open();
        ASSERT_NE(board, nullptr);
        board->setListener(&listener);
        EXPECT_TRUE(board->getCrossButton()->isVisible());
        if (back) {
            backend.backKey();
        } else {
            tapAt(onScreen(board->getCrossButton()));
        }
        // The report and the removal from the parent are checked after the closing has run out,
        // not right after the input.
        frames(kSettle);
        ASSERT_EQ(listener.told.size(), 1u);
        EXPECT_EQ(listener.told[0].code, 0);
        EXPECT_EQ(board->getParent(), nullptr);
        EXPECT_EQ(parent->backKeys, 0) << "the back key was the dialog's";
        EXPECT_FALSE(stage::KeyDispatcher::shared().hasHandler(board)) << "no keys once it has gone";
        dialog = nullptr;
    }
}

TEST_F(DialogLeaderboardTest, KeysWaitWhileADialogIsOverItAndStopWhenItCloses) {
    DialogLeaderboard* board = open();
    ASSERT_NE(board, nullptr);
    // The covering dialog has the board itself as parent layer, not the board's parent, so it lies
    // on top of the board.
    stage::Ref<poker::DialogStats> over = poker::DialogStats::create(board);
    ASSERT_TRUE(over);
    showSettled(over.get());
    backend.key(stage::Key::Right);
    frame();
    EXPECT_EQ(board->getTab(), LeaderboardOrder::Chips) << "covered by another dialog";
    over->dismiss(0);
    frames(kSettle);
    backend.key(stage::Key::Right);
    frame();
    EXPECT_EQ(board->getTab(), LeaderboardOrder::Level);

    board->dismiss(0);
    // No frames run between the dismissal and this key, so the board is still on its parent. Level
    // is open, so a Left that was still heard would show as a change to chips.
    backend.key(stage::Key::Left);
    frame();
    EXPECT_EQ(board->getTab(), LeaderboardOrder::Level) << "closing";
}

TEST_F(DialogLeaderboardTest, ItOpensOnlyWhenNoOtherGameDialogIsOnItsParent) {
    stage::Ref<poker::DialogStats> stats = poker::DialogStats::create(parent.get());
    ASSERT_TRUE(stats);
    showSettled(stats.get());
    RecordingListener listener(parent.get());
    // Creation succeeds even with another dialog on the parent; the refusal comes from show().
    stage::Ref<DialogLeaderboard> refused = DialogLeaderboard::create(parent.get());
    ASSERT_TRUE(refused);
    refused->setListener(&listener);
    refused->show();
    frames(kSettle);
    EXPECT_EQ(refused->getParent(), nullptr);
    // A dialog that never appeared reports no closing either.
    EXPECT_TRUE(listener.told.empty());
    stats->dismiss(0);
    frames(kSettle);
}

}  // namespace
