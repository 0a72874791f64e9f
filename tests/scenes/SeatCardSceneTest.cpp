// The seat card at a real table: a tap at an opponent's seat opens its card with the stored
// figures for its roster id, a second tap or a tap elsewhere closes it, another seat's tap
// shows that one's, the human's seat opens none, and the action buttons work with a card open.

#include "TableFixture.h"
#include "profile/OpponentStatsStore.h"
#include "stage/render/Image.h"
#include "widgets/SeatCard.h"

namespace {

// The opponents seated now, in seat order.
std::vector<int> opponentSeats(const GameScene& table) {
    std::vector<int> out;
    for (int seat = 0; seat < 9; ++seat) {
        if (seat != poker::TableSession::kHumanSeat && table.getSeat(seat)) out.push_back(seat);
    }
    return out;
}

class SeatCardSceneTest : public TableTest {
protected:
    const poker::SeatCardOpener& opener() const { return table->getSeatCard(); }
    void tapSeat(int seat) { tap(centreOf(table->getSeat(seat))); }
    std::string cardName() const {
        const poker::SeatCard* card = opener().card();
        return card && !card->getLines().empty() ? card->getLines().front() : std::string();
    }
};

TEST_F(SeatCardSceneTest, TapsOpenMoveAndCloseTheCard) {
    Settings::setMaxPlayers(4);
    arrive();
    const std::vector<int> opponents = opponentSeats(*table);
    ASSERT_GE(opponents.size(), 2u);
    const int a = opponents[0], b = opponents[1];
    const std::string nameA = table->getSeat(a)->info.name, nameB = table->getSeat(b)->info.name;

    struct Step {
        const char* what;
        std::function<void()> tapIt;
        int open;  // the seat whose card shows after it, or kNone
    };
    const int none = poker::SeatCardOpener::kNone;
    const std::vector<Step> steps = {
        {"a tap at an opponent opens its card", [&] { tapSeat(a); }, a},
        {"a second tap closes it", [&] { tapSeat(a); }, none},
        {"the human's seat opens none", [&] { tapSeat(poker::TableSession::kHumanSeat); }, none},
        {"opened again", [&] { tapSeat(a); }, a},
        {"another opponent's seat shows that one's", [&] { tapSeat(b); }, b},
        {"a tap on the felt closes it", [&] { tap(kEmptyFelt); }, none},
    };
    for (const Step& step : steps) {
        step.tapIt();
        EXPECT_EQ(opener().openSeat(), step.open) << step.what;
        const poker::SeatCard* card = opener().card();
        if (step.open == none) {
            EXPECT_EQ(card, nullptr) << step.what;
            continue;
        }
        ASSERT_NE(card, nullptr) << step.what;
        EXPECT_TRUE(card->isVisible() && card->getParent() == table.get()) << step.what;
        EXPECT_EQ(cardName(), step.open == a ? nameA : nameB) << step.what;
        // The whole card is on the screen.
        const stage::Rect box = card->getBoundingBox();
        EXPECT_GE(box.minX(), 0.0f) << step.what;
        EXPECT_LE(box.maxX(), 1024.0f) << step.what;
        EXPECT_GE(box.minY(), 0.0f) << step.what;
        EXPECT_LE(box.maxY(), 600.0f) << step.what;
    }
}

TEST_F(SeatCardSceneTest, TheCardShowsTheStoredFiguresOfTheSeatsOpponent) {
    Settings::setMaxPlayers(3);
    arrive();
    const std::vector<int> opponents = opponentSeats(*table);
    ASSERT_FALSE(opponents.empty());
    const int seat = opponents[0];
    const poker::PlayerInfo info = table->getSeat(seat)->info;
    // What the table counted of its own unseen hand, plus enough hands to show figures.
    poker::PokerFigures seen = poker::OpponentStatsStore::of(info.id);
    seen.hands += 40;
    seen.vpipHands += 40;
    seen.vpip += 10;
    poker::OpponentStatsStore::addHand({{info.id, seen}});
    const poker::PokerFigures stored = poker::OpponentStatsStore::of(info.id);
    ASSERT_GE(stored.hands, poker::SeatCard::kLeastHands);

    tapSeat(seat);
    ASSERT_NE(opener().card(), nullptr);
    poker::SeatCardValues expected;
    expected.name = info.name;
    expected.style = poker::PlayingStyles::forProfile(info.style, Settings::getOpponents() == poker::OPPONENTS_MIXED).name;
    expected.figures = stored;
    EXPECT_EQ(opener().card()->getLines(), poker::SeatCard::linesOf(expected));
    EXPECT_NE(opener().card()->getLines().back(), "new");
}

TEST_F(SeatCardSceneTest, TheButtonsWorkWithTheCardOpen) {
    Settings::setMaxPlayers(3);
    holdAtHumanTurn();
    const std::vector<int> opponents = opponentSeats(*table);
    ASSERT_FALSE(opponents.empty());
    tapSeat(opponents[0]);
    ASSERT_NE(opener().card(), nullptr);
    const size_t before = pendingMoves();
    tapButton(table->getFoldButton());
    ASSERT_EQ(pendingMoves(), before + 1) << "the fold did not reach the game";
    EXPECT_EQ(lastMove().action, poker::FOLD);
    dropPendingMoves();
}

}  // namespace
