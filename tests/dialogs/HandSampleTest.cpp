/*
 * Checks how a row of five sample cards is built from five card numbers and which of them get a
 * green frame. Each test creates its own sample, holds it in a Ref and reads the cards back
 * through getCards(), whose order is the order of the arguments to create. The layout expectations
 * are computed from the cards' own size and the layout constants. Framing is driven by card
 * numbers passed to highlightCards, then read back by position.
 */
#include <gtest/gtest.h>

#include <vector>

#include "StoredDialogFixture.h"
#include "dialogs/HandSample.h"
#include "dialogs/HelpLayout.h"
#include "profile/Settings.h"

namespace {

namespace layout = poker::help_layout;
using poker::HandSample;

TEST_F(StoredDialogTest, AHandSampleLaysItsFiveCardsOutLeftToRight) {
    // Stored before the sample is created, so the face group read back from each card below has a
    // chosen value to match.
    Settings::setCardFaceGroupId(3);
    stage::Ref<HandSample> sample = HandSample::create(51, 11, 35, 44, 26);
    ASSERT_TRUE(sample);
    const std::vector<poker::Card*>& cards = sample->getCards();
    ASSERT_EQ(cards.size(), 5u);
    EXPECT_EQ(sample->getChildren().size(), 5u);
    // The content size is the unscaled one, so the scale has to be multiplied in here to get the
    // width and height a card takes up in the row.
    const stage::Size card = cards[0]->getContentSize();
    const float w = card.width * layout::SAMPLE_CARD_SCALE;
    const float h = card.height * layout::SAMPLE_CARD_SCALE;
    const int expected[] = {51, 11, 35, 44, 26};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cards[i]->getCard(), expected[i]);
        EXPECT_EQ(cards[i]->getParent(), sample.get());
        EXPECT_FALSE(cards[i]->isFaceDown());
        EXPECT_FALSE(cards[i]->isFlippedX());
        EXPECT_EQ(cards[i]->getFaceGroup(), 3);
        EXPECT_FLOAT_EQ(cards[i]->getScale(), layout::SAMPLE_CARD_SCALE);
        // With the anchor at the middle of the left edge, a card's x is where it starts and h / 2
        // centres it in the row.
        EXPECT_EQ(cards[i]->getAnchorPoint(), stage::Vec2(0.0f, 0.5f));
        EXPECT_FLOAT_EQ(cards[i]->getPositionX(), static_cast<float>(i) * (w + layout::SAMPLE_CARD_GAP));
        EXPECT_FLOAT_EQ(cards[i]->getPositionY(), h * 0.5f);
        EXPECT_FALSE(cards[i]->getGreenFrame()->isVisible());
    }
    // Five cards and five gaps, and the last card's width once more.
    EXPECT_FLOAT_EQ(sample->getContentSize().width, 5.0f * (w + layout::SAMPLE_CARD_GAP) + w);
    EXPECT_FLOAT_EQ(sample->getContentSize().height, h);
}

TEST_F(StoredDialogTest, AHandSampleFramesTheCardsThatMakeItsRank) {
    // By rank sample, the positions framed in green.
    const struct {
        const char* rank;
        bool framed[5];
    } expected[] = {
        {"high card", {true, false, false, false, false}},     {"pair", {true, true, false, false, false}},
        {"two pair", {true, true, true, true, false}},         {"three of a kind", {true, true, true, false, false}},
        {"straight", {true, true, true, true, true}},          {"flush", {true, true, true, true, true}},
        {"full house", {true, true, true, true, true}},        {"four of a kind", {true, true, true, true, false}},
        {"straight flush", {true, true, true, true, true}},
    };
    // Rows are paired with RANK_SAMPLES by index only, so a rank added or moved there needs the
    // same change here.
    ASSERT_EQ(std::size(expected), std::size(layout::RANK_SAMPLES));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].rank);
        const layout::RankSample& r = layout::RANK_SAMPLES[i];
        stage::Ref<HandSample> sample = HandSample::create(r.cards[0], r.cards[1], r.cards[2], r.cards[3], r.cards[4]);
        ASSERT_TRUE(sample);
        sample->highlightCards(std::vector<int>(r.ranked, r.ranked + r.rankedCount));
        for (int k = 0; k < 5; ++k) {
            EXPECT_EQ(sample->getCards()[k]->getGreenFrame()->isVisible(), expected[i].framed[k]) << "card " << k;
            EXPECT_FALSE(sample->getCards()[k]->getDarkFrame()->isVisible());
        }
    }
}

TEST_F(StoredDialogTest, HighlightingAgainReplacesTheFramesAndIgnoresOtherCards) {
    stage::Ref<HandSample> sample = HandSample::create(51, 12, 25, 44, 31);
    sample->highlightCards({51, 12, 25});
    sample->highlightCards({44, 0, 7});  // 0 and 7 are not in the sample
    // Only 44, the fourth argument to create, is framed; the frames of 51, 12 and 25 from the
    // first call must be gone.
    const bool framed[] = {false, false, false, true, false};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(sample->getCards()[k]->getGreenFrame()->isVisible(), framed[k]) << k;
    sample->highlightCards({});
    for (poker::Card* card : sample->getCards()) EXPECT_FALSE(card->getGreenFrame()->isVisible());
}

}  // namespace
