// The line under the human's cards at a real table: the words after the deal and on the
// flop, the chance beside them, and nothing with the setting off.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "TableFixture.h"
#include "engine/HandName.h"
#include "engine/TurnPolicy.h"
#include "engine/WinChance.h"
#include "scenes/GameSceneLayout.h"
#include "scenes/HandNameLine.h"
#include "stage/text/BitmapLabel.h"

namespace {

// Computer seats that call what they face and check when they can, so every hand sees
// its flop.
class CallingPolicy : public poker::TurnPolicy {
public:
    void decide(poker::Player& seat, poker::Action& action, unsigned long long& amount) override {
        const unsigned long long max = seat.game->getMaxBid();
        amount = max;
        action = seat.game->getPlayerBid(&seat) >= max ? poker::CHECK : poker::CALL;
    }
};

class HandNameLineTest : public TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        Settings::setNoTimer(true);  // the human's turn waits for the test
        Settings::setMaxPlayers(4);
    }
    bool play(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
            if (done()) return true;
            if (table->getGame()) {
                for (poker::Player* p : table->getGame()->players)
                    if (p->type == poker::COMPUTER) p->policy = &calling;
            }
            frame();
        }
        return done();
    }
    // The human's first turn in a hand it was dealt into.
    void toHumanTurn() {
        arrive();
        ASSERT_TRUE(play([this] { return table->isHumanTurn(); }, 120.0f));
    }
    // The human checks or calls, and the hand goes on to its flop.
    void toFlop() {
        key(table_layout::CHECK_OR_CALL_KEY);
        ASSERT_TRUE(play([this] { return table->getBoardCards().size() == 3; }, 60.0f));
        frame();
    }
    static std::vector<int> cardsOf(StdDeck_CardMask mask) {
        std::vector<int> out;
        handeval::forEachCard(mask, [&out](int c) { out.push_back(c); });
        return out;
    }
    // The human's best hand as the engine's own cards give it.
    std::string expectedName() const {
        const std::vector<int> hole = cardsOf(human()->holeCards);
        EXPECT_EQ(hole.size(), 2u);
        const int two[2] = {hole.at(0), hole.at(1)};
        return poker::bestHandName(two, cardsOf(table->getGame()->board));
    }
    std::string shown() const { return table->getHandLine().shownText(); }

    CallingPolicy calling;
};

TEST_F(HandNameLineTest, TheLineNamesTheHumansHandAfterTheDealAndOnTheFlop) {
    toHumanTurn();
    const std::string dealt = expectedName();
    ASSERT_FALSE(dealt.empty());
    EXPECT_EQ(shown(), dealt);
    const stage::BitmapLabel* label = table->getHandLine().label();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getParent(), table.get());
    EXPECT_EQ(label->getPosition(), table_layout::HAND_LINE_AT);

    toFlop();
    const std::string flop = expectedName();
    EXPECT_EQ(shown(), flop);
    EXPECT_EQ(cardsOf(table->getGame()->board).size(), 3u);
    // The chance is off by default: no figure comes, however long the table waits.
    frames(60);
    EXPECT_EQ(shown(), flop);
    EXPECT_EQ(table->getHandLine().worker().running(), 0u);
}

TEST_F(HandNameLineTest, TheLineGoesWhenTheHumanFoldsAndComesBackWithTheNextCards) {
    Settings::setWinChance(true);
    toHumanTurn();
    ASSERT_FALSE(shown().empty());
    key(table_layout::FOLD_KEY);
    frames(2);
    EXPECT_EQ(shown(), "");
    EXPECT_FALSE(table->getHandLine().label()->isVisible());
    // Nothing is worked out for a hand the human no longer plays.
    EXPECT_FALSE(table->getHandLine().worker().busy());
    ASSERT_TRUE(play([this] { return table->getGame()->getHumanPlayer()->folded == false && !shown().empty(); }, 120.0f));
    EXPECT_EQ(shown().substr(0, expectedName().size()), expectedName());
}

TEST_F(HandNameLineTest, WithTheSettingOffThereIsNoLine) {
    Settings::setHandName(false);
    toHumanTurn();
    EXPECT_EQ(shown(), "");
    EXPECT_FALSE(table->getHandLine().label()->isVisible());
    toFlop();
    EXPECT_EQ(shown(), "");
}

TEST_F(HandNameLineTest, TheSettingIsReadAgainWhenTheSettingsDialogCloses) {
    toHumanTurn();
    const std::string dealt = expectedName();
    ASSERT_EQ(shown(), dealt);
    struct Step {
        bool nameOn;
        std::string expected;
    };
    std::string before = dealt;
    for (const Step& step : {Step{false, ""}, Step{true, dealt}}) {
        SCOPED_TRACE(step.nameOn);
        tapButton(table->getOptionsButton());
        frames(30);
        zq::ZQBaseDialog* dialog = nullptr;
        for (stage::Node* child : table->getChildren())
            if (auto* d = dynamic_cast<zq::ZQBaseDialog*>(child)) dialog = d;
        ASSERT_TRUE(dialog);
        Settings::setHandName(step.nameOn);
        frames(2);
        // Not before the dialog has gone.
        EXPECT_EQ(shown(), before);
        dialog->dismiss(0);
        frames(30);
        EXPECT_EQ(shown(), step.expected);
        before = step.expected;
    }
}

TEST_F(HandNameLineTest, WithTheChanceOnTheFigureForTheStreetFollowsTheName) {
    Settings::setWinChance(true);
    toHumanTurn();
    // The figure comes from a worker thread; frames run until it has.
    auto figured = [this] { return shown().find('%') != std::string::npos; };
    for (int street = 0; street < 2; ++street) {
        SCOPED_TRACE(street == 0 ? "before the flop" : "on the flop");
        if (street == 1) toFlop();
        const std::string name = expectedName();
        EXPECT_EQ(shown().substr(0, name.size()), name);
        ASSERT_TRUE(play(figured, 30.0f)) << shown();
        // The same figure the estimate gives for this hand against the seats still in it.
        poker::WinChanceQuery q;
        const std::vector<int> hole = cardsOf(human()->holeCards);
        q.hole[0] = hole.at(0);
        q.hole[1] = hole.at(1);
        q.board = cardsOf(table->getGame()->board);
        q.opponents = -1;
        for (poker::Player* p : table->getGame()->players)
            if (!p->folded && !p->holeCards.isEmpty()) ++q.opponents;
        q.deals = poker::kWinChanceDeals;
        q.seed = poker::seedOf(q);
        const double chance = *poker::estimateWinChance(q);
        const std::string text = shown();
        ASSERT_EQ(text.substr(0, name.size() + 2), name + "  ");
        const long figure = std::stol(text.substr(name.size() + 2));
        EXPECT_EQ(text.back(), '%');
        EXPECT_NEAR(static_cast<double>(figure), chance * 100.0, 0.5 + 1e-9) << text;
    }
}

}  // namespace
