// The seat widget's looks, plates, role icons, name box, speech bubble, hints and the
// mirroring of avatars, on the game's real pictures.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "SeatFixture.h"
#include "WorldBox.h"
#include "profile/NumberFormat.h"
#include "widgets/SeatLayout.h"

namespace {

using poker::PlayerGui;
using poker::PlayerState;

// The largest amount a chip count can hold, 18446744073709551615. The cash test uses it to get a
// plate text wider than the plate's own picture.
constexpr std::uint64_t MAX_CHIPS = std::numeric_limits<std::uint64_t>::max();

// One row per player state, with what the seat must show in it. `plate` is compared with the index
// into the test's array of plates, so the order normal, dark, light there must match the numbers
// here. Rows name pictures by asset path, and the test turns the path into a texture to compare.
struct LookCase {
    PlayerState state;
    const char* form;
    int plate;  // 0 normal, 1 dark, 2 light
    const char* avatar;
    bool ring;
    bool glow;
    bool timer;
};

class LookTest : public SeatTest, public ::testing::WithParamInterface<LookCase> {};

// Starts in a state other than the one under test, because a look that happened to match the
// previous one would pass without setState() doing anything. PLAYER_OUT therefore starts from
// PLAYER_TURN, and the other states start from PLAYER_OUT.
TEST_P(LookTest, ShowsItsFormPlateAvatarRingGlowAndTimer) {
    const LookCase c = GetParam();
    PlayerGui* gui = addSeat(2, 11);
    ASSERT_NE(gui, nullptr);
    // From another look, so that each part has to change.
    gui->setState(c.state == poker::PLAYER_OUT ? poker::PLAYER_TURN : poker::PLAYER_OUT);
    gui->setState(c.state);
    frame();

    EXPECT_EQ(gui->getState(), c.state);
    EXPECT_EQ(gui->getTexture(), texture(c.form));
    // The widget's size has to follow the form picture it now shows. Parts placed from the content
    // size, such as the ring and the bubble, would be off if the size of the earlier form stayed.
    EXPECT_EQ(gui->getContentSize(), gui->getTexture()->getContentSize());
    poker::CashSprite* plates[] = {gui->getCashFrame(), gui->getCashFrameDark(), gui->getCashFrameLight()};
    // Exactly one plate may be visible. For PLAYER_OUT, `plate` is 1, so index 1 must be shown and
    // indexes 0 and 2 hidden.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(plates[i]->isVisible(), i == c.plate) << "plate " << i;
    EXPECT_EQ(gui->getAvatarSprite()->getTexture(), texture(c.avatar));
    EXPECT_EQ(gui->getRingSprite()->isVisible(), c.ring);
    EXPECT_EQ(gui->getGlowSprite()->isVisible(), c.glow);
    EXPECT_EQ(gui->getTimerIcon()->isVisible(), c.timer);
    // The icon's visibility and the running timer are separate states of the widget, but both are
    // held to the same flag, so a hidden timer must not go on running.
    EXPECT_EQ(gui->isTimerRunning(), c.timer);
}

// PLAYER_TURN and PLAYER_WINNER share the light form, light plate and normal avatar. They differ
// by ring and timer on one side and glow on the other. PLAYER_OUT is the one state here with the
// dark avatar picture.
INSTANTIATE_TEST_SUITE_P(
    Looks, LookTest,
    ::testing::Values(LookCase{poker::PLAYER_NORMAL, "game/form.png", 0, "avatars/11.png", false, false, false},
                      LookCase{poker::PLAYER_OUT, "game/form-dark.png", 1, "avatars/11-dark.png", false, false, false},
                      LookCase{poker::PLAYER_TURN, "game/form-light.png", 2, "avatars/11.png", true, false, true},
                      LookCase{poker::PLAYER_WINNER, "game/form-light.png", 2, "avatars/11.png", false, true, false}));

// No setter is called after addSeat(), so these are the values creation itself must leave.
// Positions are in the seat's own coordinates, and the hidden parts must already exist, since
// their getters are dereferenced here.
TEST_F(SeatTest, StartsInTheNormalLookWithEveryPartInPlace) {
    PlayerGui* gui = addSeat(0, 3);
    ASSERT_NE(gui, nullptr);
    EXPECT_EQ(gui->getState(), poker::PLAYER_NORMAL);
    EXPECT_EQ(gui->getTexture(), texture("game/form.png"));
    EXPECT_EQ(gui->getAvatarSprite()->getPosition(), stage::Vec2(75, 88));
    EXPECT_EQ(gui->getRingSprite()->getPosition(), stage::Vec2(gui->getContentSize().width / 2, 87));
    EXPECT_EQ(gui->getNameView()->getPosition(), stage::Vec2(57, 25));
    EXPECT_EQ(gui->getNameView()->getViewSize(), stage::Size(70, 20));
    EXPECT_TRUE(gui->getNameView()->isClipsChildren());
    EXPECT_EQ(gui->getTimerIcon()->getPosition(), stage::Vec2(120, 125));
    EXPECT_EQ(gui->getTimerLabel()->getString(), "30");
    EXPECT_TRUE(gui->getCashFrame()->isVisible());
    EXPECT_FALSE(gui->getCashFrameDark()->isVisible());
    EXPECT_FALSE(gui->getCashFrameLight()->isVisible());
    EXPECT_FALSE(gui->getRingSprite()->isVisible());
    EXPECT_FALSE(gui->getGlowSprite()->isVisible());
    EXPECT_FALSE(gui->getTimerIcon()->isVisible());
    // Unlike the plates, ring and glow, which exist but are hidden, the role icon does not exist
    // until a role is set.
    EXPECT_EQ(gui->getRoleIcon(), nullptr);
    // The glow lies under every other part.
    EXPECT_EQ(gui->getChildren().front(), gui->getGlowSprite());
    // The bubble is the last child and the glow the first, so the words lie above the seat's other
    // parts. Adding a new part at creation can break this order.
    EXPECT_EQ(gui->getChildren().back(), gui->getSayLabel());
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(logLines.empty()) << logLines.front();
}

// Avatars drawn facing right (1-4, 10-13) turn on the right side (seats 5-8), those drawn
// facing left (7-9) on the left side (seats 0-3); seat 4 and every other avatar never.
struct MirrorCase {
    int seat;
    int avatar;
    bool mirrored;
};

class MirrorTest : public SeatTest, public ::testing::WithParamInterface<MirrorCase> {};

// Checks the rule twice: through the static function, which needs no widget, and on the sprite of
// a real seat, where the flip must also survive the change of picture.
TEST_P(MirrorTest, AvatarFacesTheMiddleOfTheTable) {
    const MirrorCase c = GetParam();
    EXPECT_EQ(PlayerGui::isAvatarMirrored(c.seat, c.avatar), c.mirrored);
    PlayerGui* gui = addSeat(c.seat, c.avatar);
    ASSERT_NE(gui, nullptr);
    EXPECT_EQ(gui->getAvatarSprite()->isFlippedX(), c.mirrored);
    gui->setState(poker::PLAYER_OUT);  // the dark picture keeps the mirroring
    EXPECT_EQ(gui->getAvatarSprite()->isFlippedX(), c.mirrored);
}

// The rows cover the edges of the rule: avatars 1 and 13 close their ranges and 14 is just past
// them, while seats 3, 4 and 5 surround the middle. Avatar 9 turns at seat 0 but not at seat 5,
// where it already faces the table.
INSTANTIATE_TEST_SUITE_P(Seats, MirrorTest,
                         ::testing::Values(MirrorCase{6, 5, false}, MirrorCase{4, 7, false}, MirrorCase{2, 7, true},
                                           MirrorCase{5, 1, true}, MirrorCase{8, 13, true}, MirrorCase{7, 10, true},
                                           MirrorCase{8, 7, false}, MirrorCase{0, 9, true}, MirrorCase{3, 8, true},
                                           MirrorCase{0, 1, false}, MirrorCase{1, 13, false}, MirrorCase{4, 1, false},
                                           MirrorCase{6, 14, false}, MirrorCase{1, 17, false}, MirrorCase{5, 9, false}));

// The sides change between seats 4 and 5: the middle seat has its glow at x = 55 like the left
// side, unflipped. The hints treat seat 4 the other way, like the right side, so the two rules
// cannot share one test of the seat number.
TEST_F(SeatTest, GlowStandsTowardsTheTableSideAndMirrorsOnTheRight) {
    struct Case {
        int seat;
        float x;
        bool flipped;
    };
    for (const Case c : {Case{0, 55, false}, Case{4, 55, false}, Case{5, 95, true}, Case{8, 95, true}}) {
        PlayerGui* gui = addSeat(c.seat);
        ASSERT_NE(gui, nullptr);
        EXPECT_EQ(gui->getGlowSprite()->getPosition(), stage::Vec2(c.x, 40)) << "seat " << c.seat;
        EXPECT_EQ(gui->getGlowSprite()->isFlippedX(), c.flipped) << "seat " << c.seat;
    }
}

TEST_F(SeatTest, CashGoesOnEveryPlateAndLongAmountsWidenThemToTheLeft) {
    PlayerGui* gui = addSeat(1);
    ASSERT_NE(gui, nullptr);
    poker::CashSprite* plates[] = {gui->getCashFrame(), gui->getCashFrameDark(), gui->getCashFrameLight()};
    // The x of the plates' right edges in the seat's coordinates. It must stay at 57 while the
    // plate grows, so extra width can go only to the left.
    const float rightEdges[] = {57, 57, 57};

    // Zero comes first to show that a short text leaves the plates at their picture's width, which
    // the check of the long amount then uses as the size to exceed.
    gui->setCash(0);
    EXPECT_EQ(gui->info.cash, 0u);
    for (poker::CashSprite* plate : plates) {
        EXPECT_EQ(plate->getLabel()->getString(), poker::formatBigNumber(0));
        EXPECT_EQ(plate->getContentSize().width, plate->getOriginalSize().width);
    }

    gui->setCash(MAX_CHIPS);
    EXPECT_EQ(gui->info.cash, MAX_CHIPS);
    for (int i = 0; i < 3; ++i) {
        poker::CashSprite* plate = plates[i];
        // 18446744073709551615 divided by a thousand million is 18446744073.709..., shown with one
        // decimal and a B.
        EXPECT_EQ(plate->getLabel()->getString(), "18446744073.7B");
        const float labelWidth = plate->getLabel()->getContentSize().width;
        // A widened plate is the label's width plus 10 in total. The width comes from the text, so
        // it has to be worked out again whenever the amount changes.
        EXPECT_FLOAT_EQ(plate->getContentSize().width, labelWidth + 10);
        EXPECT_GT(plate->getContentSize().width, plate->getOriginalSize().width);
        const stage::Rect box = plate->getBoundingBox();
        EXPECT_FLOAT_EQ(box.maxX(), rightEdges[i]) << "plate " << i << " keeps its right edge";
        EXPECT_LT(box.minX(), rightEdges[i] - plate->getOriginalSize().width);
        // The text lies within its plate.
        const stage::Rect text = plate->getLabel()->getBoundingBox();
        // These limits are in the plate's own coordinates, from 0 to its width, whereas the
        // plate's box above is in the seat's. The text therefore has to be placed anew when the
        // plate widens.
        EXPECT_GE(text.minX(), 0.0f);
        EXPECT_LE(text.maxX(), plate->getContentSize().width);
    }
}

TEST_F(SeatTest, RoleIconsReplaceEachOther) {
    PlayerGui* gui = addSeat(3);
    ASSERT_NE(gui, nullptr);
    // The number of children without an icon. Comparing with it later shows that an old icon was
    // removed from the seat, not merely hidden or covered by the next one.
    const std::size_t bare = gui->getChildrenCount();
    struct Case {
        poker::PlayerRole role;
        const char* icon;  // null: none
    };
    // The order matters: icons follow one another directly, then ROLE_NONE has an icon to remove.
    // The dealer returns before the value 9, so that this role without a picture also has an icon
    // to clear.
    for (const Case c : {Case{poker::ROLE_DEALER, "game/ic_dealer.png"}, Case{poker::ROLE_BIG_BLIND, "game/ic_bb.png"},
                         Case{poker::ROLE_SMALL_BLIND, "game/ic_sb.png"}, Case{poker::ROLE_NONE, nullptr},
                         Case{poker::ROLE_DEALER, "game/ic_dealer.png"}, Case{static_cast<poker::PlayerRole>(9), nullptr}}) {
        gui->setRole(c.role);
        if (!c.icon) {
            EXPECT_EQ(gui->getRoleIcon(), nullptr) << "role " << c.role;
            EXPECT_EQ(gui->getChildrenCount(), bare);
            // The checks below dereference the icon, so roles without one must leave the loop body
            // here.
            continue;
        }
        ASSERT_NE(gui->getRoleIcon(), nullptr) << "role " << c.role;
        EXPECT_EQ(gui->getRoleIcon()->getTexture(), texture(c.icon));
        EXPECT_EQ(gui->getRoleIcon()->getPosition(), stage::Vec2(120, 55));
        EXPECT_EQ(gui->getChildrenCount(), bare + 1) << "one icon at a time";
    }
}

// Role, state and hand rank are first moved away from their starting values, so that reset() has
// something to undo. Leaving PLAYER_TURN must also stop the timer.
TEST_F(SeatTest, ResetClearsRoleLookAndHandRank) {
    PlayerGui* gui = addSeat(8);
    ASSERT_NE(gui, nullptr);
    gui->setRole(poker::ROLE_BIG_BLIND);
    gui->setState(poker::PLAYER_TURN);
    gui->handRank = 5;
    gui->reset();
    EXPECT_EQ(gui->getRoleIcon(), nullptr);
    EXPECT_EQ(gui->getState(), poker::PLAYER_NORMAL);
    EXPECT_FALSE(gui->isTimerRunning());
    EXPECT_EQ(gui->handRank, 0);
}

TEST_F(SeatTest, LongNamesAreCutAtTheBoxAndDragSideways) {
    PlayerGui* gui = addSeat(0);
    ASSERT_NE(gui, nullptr);
    gui->setName("Bob");
    EXPECT_EQ(gui->getName(), "Bob");
    EXPECT_EQ(gui->getNameLabel()->getString(), "Bob");
    // 70 is the width of the name box. This name fits and the next one must not, otherwise there
    // would be nothing to drag.
    EXPECT_LT(gui->getNameLabel()->getContentSize().width, 70.0f);

    gui->setName("Maximilian the Magnificent");
    ASSERT_GT(gui->getNameLabel()->getContentSize().width, 70.0f);
    EXPECT_EQ(gui->getNameView()->getContentOffset().x, 0.0f) << "a new name shows its start";
    // A drag to the left inside the box shows the end of the name.
    const stage::Vec2 start = gui->getNameView()->convertToWorldSpace(stage::Vec2(60, 10));
    // The press starts at (60, 10) inside the 70 by 20 box, converted to world coordinates as
    // touches need. A frame runs between down, move and up, so they are handled as separate steps
    // of one drag.
    backend.touchDown(0, start);
    frame();
    backend.touchMove(0, start - stage::Vec2(200, 0));
    frame();
    backend.touchUp(0, start - stage::Vec2(200, 0));
    frame();
    // The scroll must end at the smallest offset allowed, where the end of the name meets the box,
    // and not beyond it.
    EXPECT_FLOAT_EQ(gui->getNameView()->getContentOffset().x, gui->getNameView()->minContainerOffset().x);
}

// The times bracket the animation: the bubble has risen 56 by 0.5 seconds, is still seen at 0.5 +
// 10.5 = 11 seconds, and is fully faded by 11.6. Fading leaves it at the raised place, so say()
// has to put back both position and opacity.
TEST_F(SeatTest, SpeechBubbleRisesStaysAndFades) {
    PlayerGui* gui = addSeat(4);
    ASSERT_NE(gui, nullptr);
    const stage::Vec2 centre(gui->getContentSize().width / 2, gui->getContentSize().height / 2);
    stage::BitmapLabel* bubble = gui->getSayLabel();

    gui->say("RAISE");
    EXPECT_TRUE(bubble->isVisible());
    EXPECT_EQ(bubble->getString(), "RAISE");
    EXPECT_EQ(bubble->getPosition(), centre);
    run(0.5f);
    EXPECT_NEAR(bubble->getPositionY(), centre.y + 56, 0.01);
    run(10.5f);
    EXPECT_GT(bubble->getOpacity(), 0);
    // A new word restarts from the middle.
    gui->say("CALL");
    EXPECT_EQ(bubble->getPosition(), centre);
    EXPECT_EQ(bubble->getOpacity(), 255);
    run(11.6f);
    EXPECT_EQ(bubble->getOpacity(), 0);
    EXPECT_NEAR(bubble->getPositionY(), centre.y + 56, 0.01);

    gui->say("FOLD");
    gui->setState(poker::PLAYER_TURN);
    // Hiding here is by visibility, not opacity, which is why say() must also make the bubble
    // visible again.
    EXPECT_FALSE(bubble->isVisible()) << "the turn hides the bubble";
}

// Every word the table says at a seat stands on one line within the seat's frame: a long
// hand name shrinks to the frame's width, a short word keeps its size.
TEST_F(SeatTest, BubbleFitsItsSeatOnOneLine) {
    const char* words[] = {"Three of a kind", "Straight flush", "Four of a kind", "Full House", "Two pair",
                           "High card",       "ALL IN",         "CHECK",          "FOLD"};
    for (int seat : {2, 4, 8}) {
        PlayerGui* gui = addSeat(seat);
        ASSERT_NE(gui, nullptr);
        const stage::Rect form = worldBox(gui);
        // This local hides the fixture's frame() inside the loop, so time is advanced with run()
        // here.
        const float frame = poker::seat::SAY_MAX_WIDTH;
        ASSERT_LE(frame, form.size.width);
        for (const char* word : words) {
            SCOPED_TRACE(std::string("seat ") + std::to_string(seat) + ": " + word);
            gui->say(word);
            // Runs past the half second of the rise, so the bubble is measured at its resting
            // place.
            run(0.6f);
            stage::BitmapLabel* bubble = gui->getSayLabel();
            const float lineHeight = static_cast<float>(bubble->getFont()->lineHeight());
            // The content size does not include the scale, so a shrunken word still has the full
            // line height here, and a wrapped one would show two. The world box below does include
            // the scale.
            EXPECT_FLOAT_EQ(bubble->getContentSize().height, lineHeight) << "one line";
            const stage::Rect box = worldBox(bubble);
            EXPECT_GE(box.minX(), form.midX() - frame / 2 - 0.01f);
            EXPECT_LE(box.maxX(), form.midX() + frame / 2 + 0.01f);
            if (bubble->getContentSize().width <= frame) {
                EXPECT_FLOAT_EQ(bubble->getScale(), 1.0f) << "a word that fits keeps its size";
            } else {
                EXPECT_NEAR(box.size.width, frame, 0.5f) << "a long word shrinks just to the frame";
            }
        }
        gui->removeFromParent();
    }
}

// An unseen seat leaves the previous bubble as it is; a seen one speaks again.
TEST_F(SeatTest, SayOnAnUnseenSeatLeavesTheBubbleAlone) {
    // The seen case proves that the comparison can notice a change. Without it, the unseen case
    // would also pass if say() never moved the bubble.
    for (const bool unseen : {false, true}) {
        SCOPED_TRACE(unseen ? "unseen" : "seen");
        PlayerGui* gui = addSeat(6);
        ASSERT_NE(gui, nullptr);
        EXPECT_FALSE(gui->isUnseen()) << "a new seat is seen";
        gui->say("CHECK");
        // After a second the bubble stands 56 above the middle, so a restart by the second say()
        // would show as a different position.
        run(1);
        const stage::Vec2 where = gui->getSayLabel()->getPosition();
        gui->setUnseen(unseen);
        gui->say("ALL IN");
        EXPECT_EQ(gui->getSayLabel()->getString(), unseen ? "CHECK" : "ALL IN");
        EXPECT_EQ(gui->getSayLabel()->getPosition() == where, unseen);
        gui->removeFromParent();
    }
}

TEST_F(SeatTest, HintsStandBesideTheSeatForFiveSeconds) {
    struct Case {
        int seat;
        stage::Vec2 avatarArrow;
        stage::Vec2 avatarArrowAnchor;
        bool arrowFlipped;
        float chipsRotation;
    };
    // Seat 4 takes the right side's layout: arrow at x = 40, anchored by its right edge and
    // flipped, so that it points the other way from seat 0's.
    for (const Case c : {Case{0, {110, 90}, {0, 0.5f}, false, 45}, Case{4, {40, 90}, {1, 0.5f}, true, 125},
                         Case{8, {40, 90}, {1, 0.5f}, true, 125}}) {
        PlayerGui* gui = addSeat(c.seat);
        ASSERT_NE(gui, nullptr);
        const std::size_t bare = gui->getChildrenCount();
        gui->showPlayerInfoLabels();
        // The four parts are appended after the existing children in the order avatar arrow,
        // avatar text, chips arrow, chips text. The indexes from `bare` onwards depend on that
        // order.
        ASSERT_EQ(gui->getChildrenCount(), bare + 4) << "seat " << c.seat;
        const auto& children = gui->getChildren();
        auto* avatarArrow = dynamic_cast<stage::Sprite*>(children[bare]);
        auto* avatarHint = dynamic_cast<stage::BitmapLabel*>(children[bare + 1]);
        auto* chipsArrow = dynamic_cast<stage::Sprite*>(children[bare + 2]);
        auto* chipsHint = dynamic_cast<stage::BitmapLabel*>(children[bare + 3]);
        // A cast gives null if the part at that index is of another type, so a changed order stops
        // the test here before the pointers are used.
        ASSERT_TRUE(avatarArrow && avatarHint && chipsArrow && chipsHint);
        EXPECT_EQ(avatarArrow->getTexture(), texture("game/arrow_left.png"));
        EXPECT_EQ(avatarArrow->getPosition(), c.avatarArrow);
        EXPECT_EQ(avatarArrow->getAnchorPoint(), c.avatarArrowAnchor);
        EXPECT_EQ(avatarArrow->isFlippedX(), c.arrowFlipped);
        EXPECT_EQ(avatarHint->getString(), "Your\navatar");
        EXPECT_EQ(chipsHint->getString(), "Your chips");
        EXPECT_EQ(chipsArrow->getRotation(), c.chipsRotation);
        // 4.9 seconds is just before the end and 4.9 + 0.2 = 5.1 just after it, which pins the
        // lifetime near five seconds.
        run(4.9f);
        EXPECT_EQ(gui->getChildrenCount(), bare + 4);
        run(0.2f);
        EXPECT_EQ(gui->getChildrenCount(), bare) << "seat " << c.seat;
    }
}

// The hints can go before their five seconds, all four parts at once; hiding none, or
// hiding after they went by themselves, leaves the seat as it is.
TEST_F(SeatTest, HintsCanBeHiddenEarly) {
    PlayerGui* gui = addSeat(0);
    ASSERT_NE(gui, nullptr);
    const std::size_t bare = gui->getChildrenCount();
    gui->hidePlayerInfoLabels();
    EXPECT_EQ(gui->getChildrenCount(), bare);
    gui->showPlayerInfoLabels();
    run(1.0f);
    ASSERT_EQ(gui->getChildrenCount(), bare + 4);
    gui->hidePlayerInfoLabels();
    EXPECT_EQ(gui->getChildrenCount(), bare);
    // The count alone cannot tell which children went, so this makes sure that two of the seat's
    // own parts are still attached.
    EXPECT_TRUE(gui->getAvatarSprite()->getParent() == gui && gui->getNameView()->getParent() == gui);
    // Runs past the moment when the hidden hints would have gone by themselves: that must not
    // remove anything further from the seat.
    run(5.0f);
    EXPECT_EQ(gui->getChildrenCount(), bare);
    gui->showPlayerInfoLabels();
    run(5.2f);
    gui->hidePlayerInfoLabels();
    EXPECT_EQ(gui->getChildrenCount(), bare);
}

// A missing avatar is logged and leaves a sprite without texture, but the seat still works. Both
// state changes choose an avatar picture again, the dark one and then the normal one, so neither
// may depend on a loaded picture.
TEST_F(SeatTest, MissingAvatarPictureLeavesAUsableSeat) {
    PlayerGui* gui = addSeat(2, 99);
    ASSERT_NE(gui, nullptr);
    EXPECT_EQ(gui->getAvatarSprite()->getTexture(), nullptr);
    EXPECT_FALSE(logLines.empty());
    gui->setState(poker::PLAYER_OUT);
    gui->setState(poker::PLAYER_TURN);
    EXPECT_TRUE(gui->isTimerRunning());
}

// The form is different from the avatar: the widget cannot exist without it. The asset root is
// moved to a folder lacking the picture before create() runs, and the result is null, so callers
// have to check it.
TEST_F(SeatTest, NoFormPictureNoWidget) {
    stage::FileUtils::setAssetRoot(dataDir.path());
    EXPECT_EQ(PlayerGui::create(0, 1), nullptr);
}

}  // namespace
