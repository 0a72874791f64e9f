// A full table's showdown as the scene announces it: every announcement's winner line, with
// names of ten wide letters, stands clear of the board cards and the pot panel, and every
// seat whose cards were shown keeps its name and chips uncovered. The geometry of each
// part alone is tested in TableClearanceTest.

#include "TableFixture.h"
#include "WorldBox.h"
#include "profile/Settings.h"
#include "scenes/GameSceneLayout.h"
#include "stage/text/BitmapLabel.h"
#include "widgets/Card.h"
#include "widgets/PotGui.h"
#include "widgets/SeatLayout.h"

namespace layout = table_layout;

namespace {

poker::WinnerShown winner(const poker::Player* player, unsigned long long amount, int handType, std::vector<int> cards) {
    poker::WinnerShown w;
    w.seat = player->id;
    w.amount = amount;
    w.stackAfter = player->cash + amount;
    w.handType = handType;
    w.handValue = static_cast<std::uint32_t>(handType) << 24;
    w.cards = std::move(cards);
    w.human = player->type != poker::COMPUTER;
    return w;
}

}  // namespace

TEST_F(TableTest, AFullTablesShowdownCoversNoBoardCardNameOrChips) {
    Settings::setMaxPlayers(9);
    holdAtHumanTurn();
    // The opponents dealt in, the top row's first: they show down and take the four pots.
    std::vector<int> shown;
    for (int seat : {2, 3, 4, 5, 6, 1, 7, 8}) {
        if (table->getSeat(seat) && table->getHoleCards(seat).size() == 2) shown.push_back(seat);
    }
    ASSERT_GE(shown.size(), 4u);
    for (int seat = 0; seat < 9; ++seat) {
        if (table->getSeat(seat)) table->getSeat(seat)->setName("WMWMWMWMWM");
    }
    const std::vector<int> board = {51, 50, 49, 48, 47};
    table->boardCardsShown(poker::FLOP, {board[0], board[1], board[2]});
    table->boardCardsShown(poker::TURN, {board[3]});
    table->boardCardsShown(poker::RIVER, {board[4]});
    const std::vector<std::uint64_t> pots = {1234500, 876500, 543200, 98700};
    table->potsCollected(pots);
    for (int seat : shown) table->handRankShown(seat, 3);
    std::vector<poker::WinnerShown> winners;
    for (std::size_t i = 0; i < pots.size(); ++i) {
        winners.push_back(winner(table->getGame()->getPlayer(shown[i]), pots[pots.size() - 1 - i], 3, board));
    }
    table->winnersAnnounced(winners);

    for (std::size_t i = 0; i < winners.size(); ++i) {
        SCOPED_TRACE("announcement " + std::to_string(i + 1));
        if (i > 0) tap(kEmptyFelt);
        run(i == 0 ? layout::WINNER_DELAY + 0.1f : 0.1f);
        run(layout::BOARD_GROW);
        ASSERT_EQ(table->getBoardMessage()->getString().rfind("WINNER", 0), 0u) << table->getBoardMessage()->getString();
        const stage::Rect line = worldBox(table->getBoardMessage());
        for (const poker::Card* card : table->getBoardCards()) EXPECT_FALSE(overlaps(line, worldBox(card))) << card->getCard();
        EXPECT_FALSE(overlaps(line, worldBox(table->getPotGui())));
    }
    for (int seat : shown) {
        SCOPED_TRACE("seat " + std::to_string(seat));
        const poker::PlayerGui* gui = table->getSeat(seat);
        ASSERT_EQ(table->getHoleCards(seat).size(), 2u);
        for (const poker::Card* card : table->getHoleCards(seat)) {
            EXPECT_FALSE(card->isFaceDown());
            EXPECT_FALSE(overlaps(worldBox(card), worldBox(gui->getNameView())));
            EXPECT_FALSE(overlaps(worldBox(card), worldBox(gui->getCashFrameLight())));
            EXPECT_FALSE(overlaps(worldBox(card), worldBox(gui->getCashFrame())));
        }
    }
}

// A player who taps through the arrival's result is dealt while the first-visit hints are
// still up: they go with the deal, before the cards and bets could lie on them.
TEST_F(TableTest, TheHintsGoWhenTheHumansFirstHandIsDealt) {
    arrive();
    const auto hintsShown = [this] {
        const poker::PlayerGui* human = table->getSeat(0);
        int parts = 0;
        for (const stage::Node* child : human->getChildren()) parts += child->getTag() == poker::seat::HINT_TAG;
        return parts;
    };
    ASSERT_EQ(hintsShown(), 4) << "the arrival shows the hints";
    float waited = 0;
    while (table->getHoleCards(0).empty() && waited < poker::seat::HINT_SECONDS) {
        tap(kEmptyFelt);  // cuts each wait of the held result short
        waited += kFrame;
    }
    ASSERT_FALSE(table->getHoleCards(0).empty()) << "the human was not dealt within the hints' time";
    EXPECT_EQ(hintsShown(), 0);
}
