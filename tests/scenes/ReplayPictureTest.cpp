// A replay drawn off-screen by the SDL software renderer at three moments a player looks at
// (pre-flop, the flop, the showdown), written as screenshots/replay_<moment>.png for a person
// to look at, with checks of what must be on them.

#include "../dialogs/DialogPictureFixture.h"
#include "../table/HandCases.h"
#include "scenes/GameSceneLayout.h"
#include "scenes/ReplayTable.h"
#include "stage/text/BitmapLabel.h"
#include "table/HandRecordBuilder.h"
#include "widgets/Card.h"

namespace {

poker::HandRecord recordOf(const historytest::HandScript& script, long long number) {
    std::vector<poker::HandRecord> out;
    {
        poker::HandRecordBuilder recorder([&](const poker::HandRecord& r) { out.push_back(r); });
        script.play(recorder);
    }
    poker::HandRecord r = out.at(0);
    r.number = number;
    // Opponents of the roster, for their pictures.
    for (poker::SeatRecord& s : r.seats)
        if (!s.human) s.profileId = 4 * s.seat;
    return r;
}

class ReplayPictureTest : public DialogPictureTest {
protected:
    poker::ReplayTable* replayOn() const {
        for (stage::Node* child : table->getChildren())
            if (auto* r = dynamic_cast<poker::ReplayTable*>(child)) return r;
        return nullptr;
    }
};

TEST_F(ReplayPictureTest, PicturesOfPreflopTheFlopAndTheShowdown) {
    ASSERT_TRUE(poker::ReplayTable::open(table, recordOf(historytest::twoSidePots(), 1207)));
    poker::ReplayTable* replay = replayOn();
    ASSERT_NE(replay, nullptr);
    const poker::HandReplay& hand = replay->replay();
    const struct {
        const char* name;
        std::size_t step;
        std::size_t boardCards;
    } moments[] = {
        // The raise, the human's call and Alice's all-in are out; Bob is to act.
        {"replay_preflop", hand.firstStepOf(poker::ReplayStepKind::DEAL) + 3, 0},
        {"replay_flop", hand.firstStepOf(poker::ReplayStepKind::STREET, poker::FLOP) + 1, 3},
        {"replay_showdown", hand.firstStepOf(poker::ReplayStepKind::SHOWDOWN) + 1, 5},
    };
    for (const auto& m : moments) {
        SCOPED_TRACE(m.name);
        while (replay->currentStep() < m.step) ASSERT_TRUE(replay->stepForward());
        const std::optional<stage::Image> picture = shoot(m.name);
        ASSERT_TRUE(picture);
        EXPECT_EQ(replay->getBoardCards().size(), m.boardCards);
        // The table's felt, not the plain layer under the replay, fills the screen.
        EXPECT_FALSE(near(picture->at(512, 300), kTable, 2));
    }
    // At the showdown every seat that showed has its cards face up.
    for (int seat = 0; seat < 4; ++seat)
        for (const poker::Card* card : replay->getHoleCards(seat)) EXPECT_FALSE(card->isFaceDown()) << "seat " << seat;
}

// Every card shown at the end of a fold win: the folded hands lie face up, dimmed.
TEST_F(ReplayPictureTest, PictureOfAFoldWinWithEveryCardShown) {
    ASSERT_TRUE(poker::ReplayTable::open(table, recordOf(historytest::foldWinUncalled(), 1208)));
    poker::ReplayTable* replay = replayOn();
    ASSERT_NE(replay, nullptr);
    replay->setShowAll(true);
    while (replay->stepForward()) {
    }
    ASSERT_TRUE(shoot("replay_show_all"));
    for (int seat = 0; seat < 3; ++seat) {
        ASSERT_EQ(replay->getHoleCards(seat).size(), 2u) << "seat " << seat;
        for (const poker::Card* card : replay->getHoleCards(seat)) EXPECT_FALSE(card->isFaceDown()) << "seat " << seat;
    }
}

}  // namespace
