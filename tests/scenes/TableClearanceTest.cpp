// What the table draws over what: the texts and cards of a crowded table, laid out by the
// table's own parts on the game's assets, must not cover one another. Each check reads
// the on-screen boxes of the real nodes.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameAssetsFixture.h"
#include "WorldBox.h"
#include "scenes/GameSceneLayout.h"
#include "scenes/HandNameLine.h"
#include "scenes/TableCards.h"
#include "scenes/TableFurniture.h"
#include "stage/scene/Node.h"
#include "stage/scene/Sprite.h"
#include "stage/text/BitmapLabel.h"
#include "widgets/BidUi.h"
#include "widgets/Card.h"
#include "widgets/LevelPanel.h"
#include "widgets/PlayerGui.h"
#include "widgets/PotGui.h"
#include "widgets/SeatLayout.h"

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

    // The felt, corner buttons, board message and panels, as the table lays them out.
    std::unique_ptr<poker::TableFurniture> furnish() {
        auto furniture = std::make_unique<poker::TableFurniture>(*table);
        if (!furniture->layOut([](stage::Node*, stage::ControlEvent) {}) || !furniture->layOutPanels()) return nullptr;
        return furniture;
    }
    // The message as the table shows it, once it has grown.
    stage::Rect showMessage(poker::TableFurniture& furniture, const char* text) {
        furniture.showBoardMessage(text);
        run(layout::BOARD_GROW + 0.1f);
        return worldBox(furniture.boardMessage());
    }
    void dealBoard(poker::TableCards& cards) {
        cards.addBoard(poker::FLOP, {40, 41, 42});
        cards.addBoard(poker::TURN, {43});
        cards.addBoard(poker::RIVER, {44});
    }

    stage::Node* table = nullptr;
};

// The longest texts the board shows: a winner line with a name of ten wide letters and a
// long amount, the table's two-line notes, and the street words.
const std::vector<std::string> kBoardTexts = {
    "WINNER: WMWMWMWMWM\nThree of a kind\nPOT SIZE: 18,446,744,073,709,551,615",
    layout::NEXT_HAND_MESSAGE,
    layout::AVATAR_MESSAGE,
    layout::WAITING_MESSAGE,
    layout::STAGE_MESSAGES[1],
    layout::STAGE_MESSAGES[3],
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

// Whatever it says, the board message stands clear of the five board cards and of the pot
// panel, whether the panel shows the total alone, a fold win's pot or three side pots open.
TEST_F(ClearanceTest, BoardMessageCoversNoBoardCardAndNoPotPanel) {
    std::unique_ptr<poker::TableFurniture> furniture = furnish();
    ASSERT_TRUE(furniture);
    poker::TableCards cards(*table, [] { return false; });
    dealBoard(cards);
    run(0.5f);
    poker::PotGui* pot = furniture->potGui();
    const std::vector<std::vector<std::uint64_t>> potSets = {{}, {1500}, {1234500, 876500, 543200, 98700}};
    for (const auto& pots : potSets) {
        pot->updatePots(pots);
        if (!pot->isExpanded()) pot->expand();  // as a tap opens it
        for (const std::string& text : kBoardTexts) {
            SCOPED_TRACE(std::to_string(pots.size()) + " pots: " + text);
            const stage::Rect message = showMessage(*furniture, text.c_str());
            ASSERT_GT(message.size.height, 0);
            for (const poker::Card* card : cards.boardCards()) EXPECT_FALSE(overlaps(message, worldBox(card)));
            EXPECT_FALSE(overlaps(message, worldBox(pot)));
            EXPECT_LE(furniture->boardMessage()->getScale(), 1.0f);
        }
    }
    // A short word is not blown up, and one that fits is shown whole.
    EXPECT_FLOAT_EQ(showMessage(*furniture, layout::STAGE_MESSAGES[1]).size.height,
                    furniture->boardMessage()->getContentSize().height);
}

// A note that comes while bets lie on the felt (the human's beside the board among them)
// narrows to pass them; where nothing is in the way it keeps the box's width.
TEST_F(ClearanceTest, BoardMessagePassesTheBetsOnTheFelt) {
    std::unique_ptr<poker::TableFurniture> furniture = furnish();
    ASSERT_TRUE(furniture);
    poker::TableCards cards(*table, [] { return false; });
    const stage::Rect open = furniture->boardMessageBox(cards.betBoxes());
    EXPECT_FLOAT_EQ(open.size.width, layout::BOARD_MESSAGE_WIDTH) << "no bets, the whole box";
    for (int seat = 0; seat < layout::SEAT_COUNT; ++seat) cards.showBid(seat, 123456789);
    // Told while the labels are still on their way: they are passed where they will lie.
    for (const std::string& text : kBoardTexts) {
        SCOPED_TRACE(text);
        furniture->showBoardMessage(text.c_str(), cards.betBoxes());
        run(layout::BOARD_GROW + 0.1f);
        const stage::Rect message = worldBox(furniture->boardMessage());
        for (const poker::BidUi* bet : cards.roundBids()) {
            EXPECT_FALSE(overlaps(message, worldBox(bet))) << "seat " << bet->getSeat();
        }
    }
}

// A line low in the box, reaching right towards the middle (as the human's hand line
// would at full size), lifts the message's foot above it instead of narrowing it.
TEST_F(ClearanceTest, BoardMessageRisesAboveALowLine) {
    std::unique_ptr<poker::TableFurniture> furniture = furnish();
    ASSERT_TRUE(furniture);
    auto* line = stage::BitmapLabel::create("Full house, Kings over Sevens  62%", layout::HAND_LINE_FONT);
    ASSERT_NE(line, nullptr);
    line->setAnchorPoint(layout::HAND_LINE_ANCHOR);
    line->setPosition(layout::HAND_LINE_AT);
    line->setScale(layout::HAND_LINE_SCALE);
    table->addChild(line);
    const stage::Rect box = furniture->boardMessageBox({line->getBoundingBox()});
    EXPECT_FLOAT_EQ(box.size.width, layout::BOARD_MESSAGE_WIDTH) << "as wide as ever";
    EXPECT_GT(box.minY(), line->getBoundingBox().maxY());
    for (const std::string& text : kBoardTexts) {
        SCOPED_TRACE(text);
        furniture->showBoardMessage(text.c_str(), {line->getBoundingBox()});
        run(layout::BOARD_GROW + 0.1f);
        EXPECT_FALSE(overlaps(worldBox(furniture->boardMessage()), worldBox(line)));
    }
}

// Three side pots, their list opened, reach neither the street word nor any seat's bet.
TEST_F(ClearanceTest, OpenSidePotsReachNeitherTheStreetWordNorTheBets) {
    std::unique_ptr<poker::TableFurniture> furniture = furnish();
    ASSERT_TRUE(furniture);
    poker::TableCards cards(*table, [] { return false; });
    poker::PotGui* pot = furniture->potGui();
    pot->updatePots({1234500, 876500, 543200, 98700});
    pot->expand();
    for (int seat = 0; seat < layout::SEAT_COUNT; ++seat) cards.showBid(seat, 123456789);
    run(layout::BET_FLIGHT + 0.1f);
    ASSERT_EQ(pot->getLabels().size(), 5u);
    for (const stage::BitmapLabel* line : pot->getLabels()) EXPECT_TRUE(line->isVisible());
    for (const char* street : {layout::STAGE_MESSAGES[1], layout::STAGE_MESSAGES[2], layout::STAGE_MESSAGES[3]}) {
        SCOPED_TRACE(street);
        const stage::Rect word = showMessage(*furniture, street);
        EXPECT_FALSE(overlaps(worldBox(pot), word));
        EXPECT_FLOAT_EQ(furniture->boardMessage()->getScale(), 1.0f) << "the street word keeps its size";
    }
    for (const poker::BidUi* bet : cards.roundBids()) {
        EXPECT_FALSE(overlaps(worldBox(pot), worldBox(bet))) << "seat " << bet->getSeat();
    }
}

// At a showdown among the whole top row, each seat's hand name (the longest ones) stands
// apart from its neighbours' and below the level bar.
TEST_F(ClearanceTest, TopRowHandNamesStandApartAndBelowTheLevelBar) {
    std::unique_ptr<poker::TableFurniture> furniture = furnish();
    ASSERT_TRUE(furniture);
    const int names[] = {3, 8, 7, 6, 3};  // seats 2 ... 6
    std::vector<PlayerGui*> row;
    for (int seat = 2; seat <= 6; ++seat) {
        PlayerGui* gui = seatAt(seat);
        ASSERT_NE(gui, nullptr);
        gui->say(layout::HAND_NAMES[names[seat - 2]]);
        row.push_back(gui);
    }
    run(poker::seat::SAY_RISE_SECONDS + 0.1f);
    const stage::Rect levelBar = worldBox(furniture->levelPanel());
    for (std::size_t i = 0; i < row.size(); ++i) {
        SCOPED_TRACE("seat " + std::to_string(row[i]->getSeat()));
        const stage::Rect name = worldBox(row[i]->getSayLabel());
        EXPECT_FALSE(overlaps(name, levelBar));
        if (i + 1 == row.size()) continue;
        EXPECT_FALSE(overlaps(name, worldBox(row[i + 1]->getSayLabel()))) << "and the next seat's";
    }
}

// The human's hand line, however long its name and figure, stays clear of the human's
// seat and cards, of the action buttons in their tall faces, and of the pot panel with its
// list of up to four pots open.
TEST_F(ClearanceTest, HandLineStaysClearOfSeatCardsButtonsAndOpenPots) {
    std::unique_ptr<poker::TableFurniture> furniture = furnish();
    ASSERT_TRUE(furniture);
    PlayerGui* human = seatAt(0);
    ASSERT_NE(human, nullptr);
    poker::TableCards cards(*table, [] { return false; });
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(cards.deal(0, i, true, human->getPosition(), 0, [] {}));
    run(0.5f);
    cards.fanHumanCards();
    run(0.5f);
    auto* line = stage::BitmapLabel::create("", layout::HAND_LINE_FONT);
    ASSERT_NE(line, nullptr);
    line->setAnchorPoint(layout::HAND_LINE_ANCHOR);
    line->setPosition(layout::HAND_LINE_AT);
    table->addChild(line);
    // The call button's two-line face is the tallest; the check and fold buttons stand
    // beside it at the same foot.
    stage::Sprite* tall = stage::Sprite::create(layout::TWO_LINE_CAPTION.normalImage);
    ASSERT_NE(tall, nullptr);
    const stage::Rect callButton(layout::CALL_BUTTON.at, tall->getContentSize());
    const stage::Rect checkButton(layout::CHECK_BUTTON.at, tall->getContentSize());
    for (const char* text : {"Full house, Queens over Jacks  100%", "Straight flush, King high  100%",
                             "Two pair, Queens and Jacks  62%", "Three of a kind, Queens  38%"}) {
        SCOPED_TRACE(text);
        line->setString(text);
        poker::HandNameLine::fit(*line);
        const stage::Rect box = worldBox(line);
        EXPECT_FALSE(overlaps(box, worldBox(human)));
        for (const poker::Card* card : cards.holeCards(0)) EXPECT_FALSE(overlaps(box, worldBox(card)));
        EXPECT_FALSE(overlaps(box, callButton));
        EXPECT_FALSE(overlaps(box, checkButton));
        EXPECT_FALSE(overlaps(box, furniture->boardMessageBox())) << "it ends before the board message's box";
        for (const std::vector<std::uint64_t>& pots : {std::vector<std::uint64_t>{1500}, {98700, 1234500},
                                                       {1234500, 876500, 98700}, {1234500, 876500, 543200, 98700}}) {
            furniture->potGui()->updatePots(pots);
            furniture->potGui()->expand();
            EXPECT_FALSE(overlaps(box, worldBox(furniture->potGui()))) << pots.size() << " pots";
        }
    }
    line->setString("Pair of Kings");
    poker::HandNameLine::fit(*line);
    EXPECT_FLOAT_EQ(line->getScale(), layout::HAND_LINE_SCALE) << "a short line keeps its size";
}

// However many pots, the list opened by a tap stays off the four action buttons (the call
// and raise buttons in their tall two-line faces).
TEST_F(ClearanceTest, OpenPotListsStayOffTheActionButtons) {
    std::unique_ptr<poker::TableFurniture> furniture = furnish();
    ASSERT_TRUE(furniture);
    std::vector<stage::Rect> buttons;
    for (const layout::ActionButtonLook& look : {layout::CALL_BUTTON, layout::CHECK_BUTTON, layout::FOLD_BUTTON, layout::RAISE_BUTTON}) {
        const bool tall = look.image == layout::CALL_BUTTON.image;
        stage::Sprite* face = stage::Sprite::create(tall ? layout::TWO_LINE_CAPTION.normalImage : look.image);
        ASSERT_NE(face, nullptr);
        const stage::Size size = face->getContentSize();
        buttons.emplace_back(look.at.x - size.width * look.anchor.x, look.at.y - size.height * look.anchor.y, size.width, size.height);
    }
    std::vector<std::uint64_t> pots;
    for (std::uint64_t amount = 987654321; pots.size() < 8; amount /= 3) {
        pots.push_back(amount);
        furniture->potGui()->updatePots(pots);
        furniture->potGui()->expand();
        for (const stage::Rect& button : buttons) {
            EXPECT_FALSE(overlaps(worldBox(furniture->potGui()), button)) << pots.size() << " pots, button at " << button.minX();
        }
    }
}

// The first-visit hints (shown before the human is dealt in, when the buttons wear their
// one-line faces) keep off the action buttons.
TEST_F(ClearanceTest, FirstVisitHintsKeepOffTheActionButtons) {
    PlayerGui* human = seatAt(0);
    ASSERT_NE(human, nullptr);
    const std::size_t bare = human->getChildrenCount();
    human->showPlayerInfoLabels();
    ASSERT_EQ(human->getChildrenCount(), bare + 4);
    for (const layout::ActionButtonLook& look : {layout::CALL_BUTTON, layout::CHECK_BUTTON, layout::FOLD_BUTTON, layout::RAISE_BUTTON}) {
        stage::Sprite* face = stage::Sprite::create(look.image);
        ASSERT_NE(face, nullptr);
        const stage::Size size = face->getContentSize();
        const stage::Rect button(look.at.x - size.width * look.anchor.x, look.at.y - size.height * look.anchor.y, size.width, size.height);
        for (std::size_t i = bare; i < human->getChildrenCount(); ++i) {
            EXPECT_FALSE(overlaps(worldBox(human->getChildren()[i]), button)) << look.title << ", hint part " << i - bare;
        }
    }
}

// The first-visit hints beside the human's seat keep off every board message.
TEST_F(ClearanceTest, FirstVisitHintsKeepOffTheBoardMessage) {
    std::unique_ptr<poker::TableFurniture> furniture = furnish();
    ASSERT_TRUE(furniture);
    PlayerGui* human = seatAt(0);
    ASSERT_NE(human, nullptr);
    const std::size_t bare = human->getChildrenCount();
    human->showPlayerInfoLabels();
    ASSERT_EQ(human->getChildrenCount(), bare + 4);
    for (const std::string& text : kBoardTexts) {
        SCOPED_TRACE(text);
        const stage::Rect message = showMessage(*furniture, text.c_str());
        for (std::size_t i = bare; i < human->getChildrenCount(); ++i) {
            EXPECT_FALSE(overlaps(worldBox(human->getChildren()[i]), message)) << "hint part " << i - bare;
        }
    }
}

}  // namespace
