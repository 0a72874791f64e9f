// What the table draws over what: the texts and cards of a crowded table, laid out by the
// table's own parts on the game's assets, must not cover one another. Each check reads
// the on-screen boxes of the real nodes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameAssetsFixture.h"
#include "WorldBox.h"
#include "scenes/GameSceneLayout.h"
#include "scenes/TableCards.h"
#include "stage/scene/Node.h"
#include "widgets/BidUi.h"
#include "widgets/Card.h"
#include "widgets/PlayerGui.h"

namespace {

namespace layout = table_layout;
using poker::PlayerGui;

class ClearanceTest : public GameAssetsTest {
protected:
    void SetUp() override {
        GameAssetsTest::SetUp();
        table = stage::Node::create();
        scene->addChild(table);
    }
    PlayerGui* seatAt(int seat) {
        PlayerGui* gui = PlayerGui::create(seat, 1 + seat);
        if (!gui) return nullptr;
        gui->setPosition(layout::SEAT_POSITIONS[seat].widget);
        gui->setName("WMWMWMWMWM");
        gui->setCash(1987650);
        table->addChild(gui);
        return gui;
    }

    stage::Node* table = nullptr;
};

// Every opponent's shown cards at a showdown, with the hand name it announced: the name,
// the chips (in the normal and the lit plate) and the hand name stay uncovered.
TEST_F(ClearanceTest, ShownCardsLeaveTheSeatsNameChipsAndHandNameUncovered) {
    poker::TableCards cards(*table, [] { return false; });
    std::vector<PlayerGui*> seats;
    for (int seat = 1; seat < layout::SEAT_COUNT; ++seat) {
        PlayerGui* gui = seatAt(seat);
        ASSERT_NE(gui, nullptr);
        seats.push_back(gui);
        for (int i = 0; i < 2; ++i) ASSERT_TRUE(cards.deal(seat, 4 * seat + i, false, gui->getPosition(), 0, [] {}));
    }
    run(0.5f);
    for (PlayerGui* gui : seats) {
        gui->say(layout::HAND_NAMES[3]);  // "Three of a kind", the widest name
        cards.reveal(gui->getSeat(), gui->getPosition());
    }
    run(1.0f);
    for (PlayerGui* gui : seats) {
        SCOPED_TRACE("seat " + std::to_string(gui->getSeat()));
        const std::vector<poker::Card*>& shown = cards.holeCards(gui->getSeat());
        ASSERT_EQ(shown.size(), 2u);
        const struct {
            const char* what;
            stage::Rect box;
        } texts[] = {{"name", worldBox(gui->getNameView())},
                     {"chips", worldBox(gui->getCashFrame())},
                     {"lit chips", worldBox(gui->getCashFrameLight())},
                     {"hand name", worldBox(gui->getSayLabel())}};
        for (const poker::Card* card : shown) {
            EXPECT_FALSE(card->isFaceDown());
            for (const auto& text : texts) EXPECT_FALSE(overlaps(worldBox(card), text.box)) << text.what;
            EXPECT_TRUE(worldBox(gui).contains(worldBox(card).origin)) << "the card lies on its seat";
        }
        EXPECT_FALSE(overlaps(worldBox(shown[0]), worldBox(shown[1]))) << "both faces show whole";
    }
}

// Every seat's bet label, up to a long amount, lies clear of every card on the table (the
// human's fanned cards included, whose second card leans towards the label), of the board
// and of the other seats' labels.
TEST_F(ClearanceTest, BetLabelsLieClearOfCardsAndOfOneAnother) {
    poker::TableCards cards(*table, [] { return false; });
    for (int seat = 0; seat < layout::SEAT_COUNT; ++seat) {
        PlayerGui* gui = seatAt(seat);
        ASSERT_NE(gui, nullptr);
        for (int i = 0; i < 2; ++i) ASSERT_TRUE(cards.deal(seat, 4 * seat + i, seat == 0, gui->getPosition(), 0, [] {}));
    }
    cards.addBoard(poker::FLOP, {40, 41, 42});
    cards.addBoard(poker::TURN, {43});
    cards.addBoard(poker::RIVER, {44});
    run(0.5f);
    cards.fanHumanCards();
    run(0.5f);
    std::vector<const poker::Card*> everyCard(cards.boardCards().begin(), cards.boardCards().end());
    for (int seat = 0; seat < layout::SEAT_COUNT; ++seat) {
        for (const poker::Card* card : cards.holeCards(seat)) everyCard.push_back(card);
    }
    for (const std::uint64_t amount : {50ull, 12345ull, 1987650ull, 123456789ull, 98765432109ull}) {
        for (int seat = 0; seat < layout::SEAT_COUNT; ++seat) cards.showBid(seat, amount);
        run(layout::BET_FLIGHT + 0.1f);
        const std::vector<poker::BidUi*>& labels = cards.roundBids();
        ASSERT_EQ(labels.size(), static_cast<size_t>(layout::SEAT_COUNT));
        for (const poker::BidUi* label : labels) {
            SCOPED_TRACE("seat " + std::to_string(label->getSeat()) + ", " + label->getLabel()->getString());
            for (const poker::Card* card : everyCard) EXPECT_FALSE(overlaps(worldBox(label), worldBox(card))) << card->getCard();
            for (const poker::BidUi* other : labels) {
                if (other == label) continue;
                EXPECT_FALSE(overlaps(worldBox(label), worldBox(other))) << "seat " << other->getSeat();
            }
        }
    }
}

}  // namespace
