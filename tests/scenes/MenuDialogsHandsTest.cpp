// The hands dialog as the menu opens it: on the game's own kept hands, with the export
// writing the history file into the game's data directory.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "GameAssetsFixture.h"
#include "dialogs/DialogHands.h"
#include "profile/GameStore.h"
#include "scenes/MenuDialogs.h"
#include "stage/scene/Layer.h"
#include "table/HandHistory.h"
#include "table/HandHistoryChecker.h"

namespace {

// A three-seat fold win: the human's raise of the big blind takes the blinds.
poker::HandRecord foldWin() {
    poker::HandRecord r;
    r.startedAt = 1736991000;
    r.smallBlind = 50;
    r.bigBlind = 100;
    r.buttonSeat = 0;
    r.smallBlindSeat = 1;
    r.bigBlindSeat = 2;
    const char* names[] = {"Tester", "Alice", "Bob"};
    for (int s = 0; s < 3; ++s) {
        poker::SeatRecord seat;
        seat.seat = s;
        seat.name = names[s];
        seat.human = s == 0;
        seat.startStack = 1000;
        // Seat s gets cards 2s and 2s + 1, so the seats hold 0 and 1, 2 and 3, 4 and 5, and no
        // card is dealt twice.
        seat.cards[0] = 2 * s;
        seat.cards[1] = 2 * s + 1;
        r.seats.push_back(seat);
    }
    // Nothing is worked out here: the caller gives every figure, and they have to agree. With
    // stacks of 1000, roundTotal plus stackAfter is 1000 for each move below, as in 300 + 700 for
    // the raise.
    auto move = [&](int seat, poker::Action a, bool blind, unsigned long long before, unsigned long long total,
                    unsigned long long added, unsigned long long after) {
        poker::ActionTaken m;
        m.seat = seat;
        m.action = a;
        m.blind = blind;
        m.highestBefore = before;
        m.roundTotal = total;
        m.added = added;
        m.stackAfter = after;
        r.actions.push_back(m);
    };
    move(1, poker::BET, true, 0, 50, 50, 950);
    move(2, poker::BET, true, 50, 100, 100, 900);
    move(0, poker::RAISE, false, 100, 300, 300, 700);
    move(1, poker::FOLD, false, 300, 50, 0, 950);
    move(2, poker::FOLD, false, 300, 100, 0, 900);
    // Only 100 of the raise to 300 was matched, by the big blind, so 200 go back and the stack
    // rises from 700 to 900.
    r.returns.push_back({0, poker::PREFLOP, 200, 900});
    poker::PotAwarded pot;
    // The pot is what stayed in: 100 from seat 0, 50 from the small blind and 100 from the big
    // blind. Seat 0 therefore ends on 900 + 250 = 1150, a net gain of 150.
    pot.amount = 250;
    pot.contributors = {0, 1, 2};
    pot.winners = {{0, 250}};
    r.pots.push_back(pot);
    r.seats[0].endStack = 1150;
    r.seats[1].endStack = 950;
    r.seats[2].endStack = 900;
    r.humanNet = 150;
    return r;
}

class MenuDialogsHandsTest : public GameAssetsTest {
protected:
    void TearDown() override {
        clearScreen();
        GameAssetsTest::TearDown();
    }
};

TEST_F(MenuDialogsHandsTest, TheMenuOpensTheGamesHandsAndExportsThemBesideTheStore) {
    poker::HandHistory history(poker::GameStore::hands());
    // The hand-made figures are checked first, so a mistake in them stops the test here and is not
    // taken for a fault of the store or the dialog.
    ASSERT_EQ(foldWin().chipFlowProblem(), "");
    const long long first = history.store(foldWin());
    const long long second = history.store(foldWin());
    ASSERT_GT(first, 0);
    ASSERT_EQ(second, first + 1);

    stage::Layer* layer = stage::Layer::create();
    scene->addChild(layer);
    ASSERT_TRUE(poker::MenuDialogs::open(poker::MenuDialog::Hands, layer, nullptr));
    frame();
    poker::DialogHands* dialog = nullptr;
    for (stage::Node* child : layer->getChildren())
        if (auto* d = dynamic_cast<poker::DialogHands*>(child)) dialog = d;
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(poker::MenuDialogs::kindOf(dialog), poker::MenuDialog::Hands);
    ASSERT_EQ(dialog->page().hands.size(), 2u);
    // The page lists the newest hand first, so the second number stored stands at the top.
    EXPECT_EQ(dialog->page().hands[0].number, second);
    EXPECT_EQ(dialog->rowTexts(0)[4], "+150");

    const std::string path = poker::MenuDialogs::handsExportPath();
    EXPECT_EQ(std::filesystem::path(path).parent_path(), std::filesystem::path(dataDir.path()));
    dialog->exportHistory();
    EXPECT_EQ(dialog->statusText(), "wrote 2 hands to " + path);
    // Binary mode hands the checker the bytes as they were written, without any translation of
    // line ends.
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::vector<poker::HistoryCheck> checks = poker::checkHandHistory(text);
    ASSERT_EQ(checks.size(), 2u);
    // The message after << is evaluated only when the check fails, so front() is never called on
    // an empty list.
    for (const poker::HistoryCheck& c : checks) EXPECT_TRUE(c.problems.empty()) << c.problems.front();
}

}  // namespace
