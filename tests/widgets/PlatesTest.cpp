// The chip plate of a seat and the bet label on the table: text, width and amount, from
// small amounts to 2^64 - 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "GameAssetsFixture.h"
#include "profile/NumberFormat.h"
#include "widgets/BidUi.h"
#include "widgets/CashSprite.h"

namespace {

constexpr std::uint64_t MAX_CHIPS = std::numeric_limits<std::uint64_t>::max();

class PlatesTest : public GameAssetsTest {};

TEST_F(PlatesTest, BidShowsItsAmountAndRemembersItWhileShowingAnother) {
    poker::BidUi* bid = poker::BidUi::create(3, 1500);
    ASSERT_NE(bid, nullptr);
    scene->addChild(bid);
    EXPECT_EQ(bid->getSeat(), 3);
    EXPECT_EQ(bid->getAmount(), 1500u);
    EXPECT_EQ(bid->getAnchorPoint(), stage::Vec2(0, 0.5f));
    EXPECT_EQ(bid->getCapInsets(), stage::Rect(23, 2, 2, 2));
    EXPECT_EQ(bid->getLabel()->getString(), "1500");
    EXPECT_EQ(bid->getLabel()->getPosition(), stage::Vec2(23, 11));
    EXPECT_EQ(bid->getLabel()->getAnchorPoint(), stage::Vec2(0, 0.5f));

    // showNewValue changes just the text. The stored 1500 stays, and showOriginalValue needs no
    // argument because it writes that amount back.
    bid->showNewValue(500);
    EXPECT_EQ(bid->getLabel()->getString(), "500");
    EXPECT_EQ(bid->getAmount(), 1500u);
    bid->showOriginalValue();
    EXPECT_EQ(bid->getLabel()->getString(), "1500");
}

// Width: the larger of the text's width plus the margin and the picture's own width; the
// height is always the picture's.
struct WidthCase {
    std::uint64_t amount;
    const char* text;
};

class PlateWidthTest : public PlatesTest, public ::testing::WithParamInterface<WidthCase> {};

TEST_P(PlateWidthTest, BidPlateFitsItsText) {
    const WidthCase c = GetParam();
    // The plate is created with 1 and then shown another amount, so the checks below cover the
    // resizing done by showNewValue, not only the size set at creation.
    poker::BidUi* bid = poker::BidUi::create(0, 1);
    ASSERT_NE(bid, nullptr);
    bid->showNewValue(c.amount);
    const stage::Size natural = bid->getOriginalSize();
    const float text = bid->getLabel()->getContentSize().width;
    EXPECT_EQ(bid->getLabel()->getString(), c.text);
    EXPECT_EQ(bid->getContentSize(), stage::Size(std::max(text + 28, natural.width), natural.height));
    // The text starts at 23 and the margin is 28, so at least 5 units stay free to the right of
    // it.
    EXPECT_LE(23 + text, bid->getContentSize().width) << "the text stays on its plate";
}

TEST_P(PlateWidthTest, CashPlateFitsItsTextAndCentresIt) {
    const WidthCase c = GetParam();
    poker::CashSprite* plate = poker::CashSprite::create(stage::Rect(5, 3, 2, 8), "game/form_frame.png");
    ASSERT_NE(plate, nullptr);
    // The plate takes finished text, so the amount is formatted here first, unlike the bid label,
    // which is given a number.
    plate->setLabel(poker::formatBigNumber(c.amount).c_str());
    const stage::Size natural = plate->getOriginalSize();
    const stage::Size text = plate->getLabel()->getContentSize();
    EXPECT_EQ(plate->getLabel()->getString(), c.text);
    EXPECT_EQ(plate->getContentSize(), stage::Size(std::max(text.width + 10, natural.width), natural.height));
    const stage::Rect box = plate->getLabel()->getBoundingBox();
    EXPECT_FLOAT_EQ(box.midX(), plate->getContentSize().width / 2);
    // The text's centre sits 3 units off the middle of the picture's height, while horizontally it
    // is exactly centred.
    EXPECT_FLOAT_EQ(box.midY(), natural.height / 2 + 3);
}

// The amounts cover the changes of format: 9999 is still written out, and 999999999 rounds up to
// 1000.0M instead of moving on to B. The two largest amounts differ by one chip and share the same
// text.
INSTANTIATE_TEST_SUITE_P(Amounts, PlateWidthTest,
                         ::testing::Values(WidthCase{0, "0"}, WidthCase{9999, "9999"}, WidthCase{123456, "0.12M"},
                                           WidthCase{999999999, "1000.0M"}, WidthCase{MAX_CHIPS - 1, "18446744073.7B"},
                                           WidthCase{MAX_CHIPS, "18446744073.7B"}));

TEST_F(PlatesTest, ShortTextKeepsThePicturesWidthAndLongTextGrows) {
    poker::CashSprite* plate = poker::CashSprite::create(stage::Rect(5, 5, 2, 6), "game/form-light_frame.png");
    ASSERT_NE(plate, nullptr);
    // An empty text still leaves a plate of the picture's own width, because that width is the
    // lower limit.
    plate->setLabel("");
    EXPECT_EQ(plate->getContentSize(), plate->getOriginalSize());
    plate->setLabel("18446744073.7B");
    EXPECT_GT(plate->getContentSize().width, plate->getOriginalSize().width);
    // The width is worked out anew from the picture's own size, not from the current one, so an
    // earlier long text does not keep the plate wide.
    plate->setLabel("1");
    EXPECT_EQ(plate->getContentSize(), plate->getOriginalSize()) << "shrinks back";
}

TEST_F(PlatesTest, MissingPictureGivesNoPlate) {
    // Both an unknown picture and a null name make create return null instead of a plate without a
    // picture, so the result needs a check before use.
    EXPECT_EQ(poker::CashSprite::create(stage::Rect(5, 3, 2, 8), "game/no_such_frame.png"), nullptr);
    EXPECT_EQ(poker::CashSprite::create(stage::Rect(5, 3, 2, 8), nullptr), nullptr);
}

}  // namespace
