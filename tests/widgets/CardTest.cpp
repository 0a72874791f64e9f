/*
 * Runs cards through creation, turning over, flipping and tapping, inside a scene that the fixture
 * drives frame by frame. Most tests make a card with Card::create() or placed(), act on it, let
 * frames pass and then read its side, texture, mirroring and camera. Taps go in through the
 * backend and come out at a delegate, which records them or acts on the card. Properties that
 * matter on entering the scene, such as clickable, are set before addChild().
 */
#include "widgets/Card.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameAssetsFixture.h"
#include "profile/Settings.h"
#include "stage/actions/OrbitCameraEffect.h"
#include "stage/input/Touch.h"
#include "stage/render/TextureCache.h"
#include "widgets/CardDelegate.h"

namespace {

using poker::Card;
using stage::Vec2;

// Keeps the reported cards in order, repeats included, so a double report shows as a size of 2.
// The pointers do not keep the cards alive.
class RecordingDelegate : public poker::CardDelegate {
public:
    void onCardClicked(Card* card) override { clicked.push_back(card); }
    std::vector<Card*> clicked;
};

class CardTest : public GameAssetsTest {
protected:
    // Textures are compared by pointer, so a card passes only if it shows the very object the
    // shared cache returns for the path.
    static stage::Texture* texture(const std::string& path) { return stage::TextureCache::shared().addImage(path); }
    // Null when the card has no effect or one of another type; the flip tests therefore assert it
    // before reading angles.
    static const stage::OrbitCameraEffect* camera(const Card* card) {
        return dynamic_cast<const stage::OrbitCameraEffect*>(card->getEffect());
    }
    // A card on screen at the middle of the scene.
    Card* placed(int index = 13) {
        Card* card = Card::create(index, 0, 0);
        card->setPosition(512.0f, 300.0f);
        scene->addChild(card);
        return card;
    }
    // All three positions are equal, so the touch counts as one that has not moved.
    static stage::Touch touchAt(Vec2 p) {
        stage::Touch t;
        t.location = t.previousLocation = t.startLocation = p;
        return t;
    }
};

// Card::create() with the index alone reads both designs from the settings, so they have to be set
// before it. Each row then changes them to prove that the card kept its own.
TEST_F(CardTest, DesignsComeFromTheSettingsAtCreation) {
    struct Case {
        int face, back, card;
        const char* facePath;
        const char* backPath;
    };
    const Case cases[] = {
        {0, 0, 13, "cards/0/13.png", "back/0.png"},
        {3, 8, 51, "cards/3/51.png", "back/8.png"},
        {2, 5, 0, "cards/2/0.png", "back/5.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.facePath);
        Settings::setCardFaceGroupId(c.face);
        Settings::setCardBackGroupId(c.back);
        Card* card = Card::create(c.card);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->getFacePath(), c.facePath);
        EXPECT_EQ(card->getBackPath(), c.backPath);
        EXPECT_EQ(card->getTexture(), texture(c.backPath));
        EXPECT_TRUE(card->isFaceDown());
        EXPECT_FLOAT_EQ(card->getScale(), 0.6f);

        // A later change of design leaves this card alone.
        Settings::setCardFaceGroupId((c.face + 1) % 4);
        // The remainders keep the new designs in range and different from the old ones: face 3
        // becomes 0, back 8 becomes 0.
        Settings::setCardBackGroupId((c.back + 1) % 9);
        // The face is first shown here, after the settings changed, so a path looked up at this
        // moment would give the wrong picture.
        card->rotateNoAnim();
        EXPECT_EQ(card->getTexture(), texture(c.facePath));
        EXPECT_EQ(card->getFaceGroup(), c.face);
        EXPECT_EQ(card->getBackGroup(), c.back);
    }
}

TEST_F(CardTest, WithoutItsBackImageNoCardIsMade) {
    // The last argument is the back design, and 99 has no image; creation must then give null, not
    // a card without a picture.
    EXPECT_EQ(Card::create(0, 0, 99), nullptr);
}

TEST_F(CardTest, FramesAreCentredAndHidden) {
    Card* card = Card::create(5, 1, 1);
    for (stage::Sprite* frame : {card->getGreenFrame(), card->getDarkFrame()}) {
        ASSERT_NE(frame, nullptr);
        EXPECT_FALSE(frame->isVisible());
        // The frames are children of the card, so the centre is half its unscaled content size.
        EXPECT_EQ(frame->getPosition(), Vec2(card->getContentSize().width / 2, card->getContentSize().height / 2));
    }
}

TEST_F(CardTest, StateShowsTheFramesAndIgnoresOtherValues) {
    struct Case {
        int state;
        bool green, dark;
    };
    // Each row starts from the row before it; 3 and -1 leave the frames as they were.
    const Case cases[] = {{poker::CARD_DARK, false, true}, {3, false, true},      {poker::CARD_HIGHLIGHTED, true, false},
                          {-1, true, false},               {poker::CARD_NORMAL, false, false}};
    // One card serves all rows, because the rows with 3 and -1 only mean something against the
    // state left by the row before.
    Card* card = Card::create(5, 1, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        card->setState(static_cast<poker::CardState>(c.state));
        EXPECT_EQ(card->getGreenFrame()->isVisible(), c.green);
        EXPECT_EQ(card->getDarkFrame()->isVisible(), c.dark);
    }
}

// Unlike switchTexture(), rotateNoAnim() has no turned camera to make up for, so it must leave the
// sprite unmirrored on both sides.
TEST_F(CardTest, TurningOverWithoutAnimationTwiceLeavesTheBackUnmirrored) {
    Card* card = placed();
    card->rotateNoAnim();
    EXPECT_FALSE(card->isFaceDown());
    EXPECT_FALSE(card->isFlippedX());
    EXPECT_EQ(card->getTexture(), texture("cards/0/13.png"));
    card->rotateNoAnim();
    EXPECT_TRUE(card->isFaceDown());
    EXPECT_FALSE(card->isFlippedX());
    EXPECT_EQ(card->getTexture(), texture("back/0.png"));
}

// The mirroring belongs to the flip: once the camera is behind the card, the mirrored sprite reads
// correctly.
TEST_F(CardTest, SwitchTextureMirrors) {
    Card* card = placed();
    card->switchTexture();
    EXPECT_FALSE(card->isFaceDown());
    EXPECT_TRUE(card->isFlippedX());
}

// Frame by frame: the camera turns to 65 degrees in 0.2 s, the side changes there, and the
// camera goes on to 180 degrees, where the mirrored sprite reads correctly again.
TEST_F(CardTest, FlipChangesSideAtSixtyFiveDegreesAfterAFifthOfASecond) {
    for (bool startFaceDown : {true, false}) {
        SCOPED_TRACE(startFaceDown ? "face down" : "face up");
        Card* card = placed();
        // Reaches the face without mirroring or a camera, so both rounds start from the same clean
        // state.
        if (!startFaceDown) card->rotateNoAnim();
        const std::string before = startFaceDown ? "back/0.png" : "cards/0/13.png";
        const std::string after = startFaceDown ? "cards/0/13.png" : "back/0.png";
        card->rotate();
        // Below any angle the flip can start with, so that the first frame passes the growth check
        // even at 0 degrees.
        float elapsed = 0.0f, previousAngle = -1.0f;
        // Eleven frames: 0.183 s, short of the half-way point.
        for (int i = 0; i < 11; ++i) {
            frame();
            elapsed += kFrame;
            ASSERT_NE(camera(card), nullptr);
            EXPECT_GT(camera(card)->getAngleZ(), previousAngle);
            EXPECT_LT(camera(card)->getAngleZ(), 65.0f);
            previousAngle = camera(card)->getAngleZ();
            EXPECT_EQ(card->isFaceDown(), startFaceDown) << elapsed;
            EXPECT_EQ(card->getTexture(), texture(before));
            EXPECT_FALSE(card->isFlippedX());
        }
        // These are frames 12 and 13. Frame 12 falls on 0.2 s itself, where float rounding could
        // put the change on either side, so nothing is checked until frame 13.
        frames(2);  // 0.217 s: past it
        EXPECT_EQ(card->isFaceDown(), !startFaceDown);
        EXPECT_EQ(card->getTexture(), texture(after));
        EXPECT_TRUE(card->isFlippedX());
        EXPECT_GT(camera(card)->getAngleZ(), 65.0f);
        // One frame into the second half the camera must still be short of edge-on, which shows
        // that it carries on from 65 degrees and does not jump.
        EXPECT_LT(camera(card)->getAngleZ(), 90.0f);
        frames(12);  // 0.417 s: done
        EXPECT_FLOAT_EQ(camera(card)->getAngleZ(), 180.0f);
        EXPECT_FLOAT_EQ(camera(card)->getRadius(), 5.0f);
        // A finished flip must leave no action behind, but its camera stays, since the mirrored
        // sprite still needs the view from behind.
        EXPECT_EQ(card->getNumberOfRunningActions(), 0u);
        // Mirrored sprite seen from behind: the picture reads the right way round.
        EXPECT_TRUE(card->isFlippedX());
        EXPECT_TRUE(camera(card)->isShowingBack());
        // The next round places its card at the same spot.
        card->removeFromParent();
    }
}

TEST_F(CardTest, TurningOverWithoutAnimationAfterAFlipDropsTheCamera) {
    Card* card = placed();
    card->rotate();
    // Half a second, longer than the whole flip of about 0.4 s.
    frames(30);
    card->rotateNoAnim();
    EXPECT_TRUE(card->isFaceDown());
    EXPECT_FALSE(card->isFlippedX());
    // Camera and mirroring cancel each other out, so they have to go together. If only the
    // mirroring were reset, the camera at 180 degrees would show the back reversed.
    EXPECT_EQ(card->getEffect(), nullptr);
}

TEST_F(CardTest, TurningOverWithoutAnimationEndsAFlipUnderWay) {
    Card* card = placed();
    card->rotate();
    // 0.05 s, well before the side changes at 0.2 s. The card is still face down, so the direct
    // turn brings up the face.
    frames(3);
    card->rotateNoAnim();
    EXPECT_FALSE(card->isFaceDown());
    // If the flip were still running, it would pass its change of side in this time and turn the
    // card face down again.
    frames(30);  // the stopped flip changes no side
    EXPECT_FALSE(card->isFaceDown());
    EXPECT_FALSE(card->isFlippedX());
}

TEST_F(CardTest, TapsReachTheDelegateOnlyOfAClickableCard) {
    struct Case {
        bool clickable, withDelegate, reported;
    };
    const Case cases[] = {{true, true, true}, {false, true, false}, {true, false, false}, {false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "clickable " << c.clickable << " delegate " << c.withDelegate);
        // Made anew for each row, so no taps carry over. It is declared before the card, which
        // leaves the scene before the delegate is destroyed.
        RecordingDelegate delegate;
        Card* card = Card::create(13, 0, 0);
        card->setPosition(512.0f, 300.0f);
        card->clickable = c.clickable;
        card->delegate = c.withDelegate ? &delegate : nullptr;
        scene->addChild(card);
        // Registration depends on clickable alone; a missing delegate is only noticed when the
        // touch arrives.
        EXPECT_EQ(card->isTouchRegistered(), c.clickable);
        backend.tap(Vec2(512.0f, 300.0f));
        frame();
        EXPECT_EQ(delegate.clicked.size(), c.reported ? 1u : 0u);
        if (c.reported) {
            EXPECT_EQ(delegate.clicked[0], card);
        }
        // Without a delegate the card leaves the touch to others.
        if (c.clickable) {
            // Calls the handler directly, because an empty delegate list cannot tell a refused
            // touch from one that was taken and dropped.
            EXPECT_EQ(card->onTouchBegan(touchAt(Vec2(512.0f, 300.0f))), c.withDelegate);
        }
        card->removeFromParent();
    }
}

// The holder's 1.5 and the card's 0.8 multiply to 1.2. A point 1.5 units inside an edge is thus
// 1.8 units inside on screen, and one 2 units outside is 2.4 units away, so small mapping errors
// show.
TEST_F(CardTest, TapsAreJudgedOnTheMappedRectangleOfARotatedScaledCard) {
    RecordingDelegate delegate;
    stage::Node* holder = stage::Node::create();
    holder->setPosition(400.0f, 250.0f);
    holder->setScale(1.5f);
    scene->addChild(holder);
    Card* card = Card::create(13, 0, 0);
    card->setRotation(30.0f);
    card->setScale(0.8f);
    card->setPosition(50.0f, 20.0f);
    card->clickable = true;
    card->delegate = &delegate;
    holder->addChild(card);
    frame();
    const stage::Size size = card->getContentSize();
    struct Case {
        Vec2 local;  // in the card's own space
        bool reported;
        const char* where;
    };
    const Case cases[] = {
        {{1.5f, 1.5f}, true, "the transparent corner at the bottom left"},
        {{size.width - 1.5f, size.height - 1.5f}, true, "the transparent corner at the top right"},
        {{size.width * 0.5f, size.height * 0.5f}, true, "the middle"},
        {{-2.0f, size.height * 0.5f}, false, "just left of the card"},
        {{size.width * 0.5f, size.height + 2.0f}, false, "just above it"},
        // Inside the axis-aligned box around the turned card, outside the card.
        {{-15.0f, size.height * 0.75f}, false, "beside the turned left edge"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        // The points are given in the card's space and mapped out through its rotation, scale and
        // parent; the hit test has to undo the same steps.
        const Vec2 world = card->convertToWorldSpace(c.local);
        // Proves that this point would pass a plain bounding box test, without which its row would
        // show nothing. The row is found by its text, so both strings must change together.
        if (std::string(c.where) == "beside the turned left edge") {
            EXPECT_TRUE(card->getWorldRect().contains(world));
        }
        // The delegate is shared by all rows, so earlier taps are cleared first.
        delegate.clicked.clear();
        backend.tap(world);
        frame();
        EXPECT_EQ(delegate.clicked.size(), c.reported ? 1u : 0u);
    }
}

TEST_F(CardTest, WorldRectMapsTheContentBoxThroughScaleAndParents) {
    stage::Node* holder = stage::Node::create();
    holder->setPosition(100.0f, 50.0f);
    holder->setScale(2.0f);
    scene->addChild(holder);
    Card* card = Card::create(0, 0, 0);  // scale 0.6, anchor at the centre
    card->setPosition(100.0f, 100.0f);
    holder->addChild(card);
    const stage::Size size = card->getContentSize();
    const stage::Rect r = card->getWorldRect();
    // The scales multiply: 0.6 * 2.0 = 1.2.
    EXPECT_FLOAT_EQ(r.size.width, size.width * 1.2f);
    EXPECT_FLOAT_EQ(r.size.height, size.height * 1.2f);
    // The centre anchor puts the left edge half of the 0.6 scaled width, 0.3 of the full one, left
    // of x = 100. The holder doubles that and adds its own 100, which gives 300 - 0.6 * width.
    EXPECT_FLOAT_EQ(r.origin.x, 100.0f + 2.0f * (100.0f - size.width * 0.3f));
    EXPECT_FLOAT_EQ(r.origin.y, 50.0f + 2.0f * (100.0f - size.height * 0.3f));
}

TEST_F(CardTest, HiddenCardTakesNoTaps) {
    RecordingDelegate delegate;
    Card* card = placed();
    card->removeFromParent();
    card = Card::create(13, 0, 0);
    card->setPosition(512.0f, 300.0f);
    card->clickable = true;
    card->delegate = &delegate;
    stage::Node* holder = stage::Node::create();
    holder->addChild(card);
    scene->addChild(holder);
    // Only the parent is hidden; the card's own flag is untouched, so the check has to take the
    // ancestors into account.
    holder->setVisible(false);
    backend.tap(Vec2(512.0f, 300.0f));
    frame();
    EXPECT_TRUE(delegate.clicked.empty());
}

// The registration is dropped whenever the card leaves, also when the owner cleared
// `clickable` while it was on screen.
TEST_F(CardTest, LeavingTheScreenAlwaysUnregisters) {
    RecordingDelegate delegate;
    Card* card = Card::create(13, 0, 0);
    card->clickable = true;
    card->delegate = &delegate;
    card->setPosition(512.0f, 300.0f);
    scene->addChild(card);
    ASSERT_TRUE(card->isTouchRegistered());
    // Leaving must go by the registration itself. Code that asked clickable at that point would
    // skip the removal and leave a stale entry behind.
    card->clickable = false;
    // Holds the card after its parent lets go, so that it can still be asked below.
    stage::Ref<Card> kept(card);
    card->removeFromParent();
    EXPECT_FALSE(card->isTouchRegistered());
    backend.tap(Vec2(512.0f, 300.0f));
    frame();
    EXPECT_TRUE(delegate.clicked.empty());
}

TEST_F(CardTest, DelegateThatRemovesTheCardWhileTold) {
    struct Remover : poker::CardDelegate {
        void onCardClicked(Card* card) override {
            // The scene may hold the last reference, so the code that reports the click must keep
            // the card alive until it has finished. What follows here touches only the remover.
            card->removeFromParent();
            ++count;
        }
        int count = 0;
    } remover;
    Card* card = Card::create(13, 0, 0);
    card->clickable = true;
    card->delegate = &remover;
    card->setPosition(512.0f, 300.0f);
    scene->addChild(card);
    backend.tap(Vec2(512.0f, 300.0f));
    // The second frame gives a leftover touch or registration the chance to report again, which
    // would raise the count to 2.
    frames(2);
    EXPECT_EQ(remover.count, 1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

}  // namespace
