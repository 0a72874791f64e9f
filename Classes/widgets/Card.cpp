/*
 * Builds the card from its back image with two hidden frames as children, then turns it by
 * exchanging the sprite's texture. Both ways of turning go through switchTexture, which loads the
 * other side and toggles faceDown_; rotate calls it between two camera moves, rotateNoAnim calls
 * it directly and then undoes the mirroring. Both first stop the action under kFlipActionTag, so
 * two flips do not run on one card. Touches reach the delegate only between onEnter and onExit.
 */
#include "widgets/Card.h"

#include <cstdio>

#include "assets/AssetNames.h"
#include "profile/Settings.h"
#include "stage/actions/CallFunc.h"
#include "stage/actions/OrbitCamera.h"
#include "stage/actions/Sequence.h"
#include "stage/base/Log.h"
#include "stage/base/Ref.h"
#include "stage/render/TextureCache.h"
#include "widgets/CardDelegate.h"

namespace poker {

namespace {

struct CardLook {
    const char* facePattern = assets::CARDS.facePattern;  // face design, card index
    const char* backPattern = assets::CARDS.backPattern;      // back design
    const char* greenFrame = assets::CARDS.greenFrame;
    const char* darkFrame = assets::CARDS.darkFrame;
    float scale = 0.6f;
};
constexpr CardLook LOOK;

// The flip: the camera turns the card to 65 degrees, the side changes, then on to 180.
struct FlipMotion {
    float halfSeconds = 0.2f;
    float radius = 5.0f;
    float sideChangeAngle = 65.0f;
    float endAngle = 180.0f;
};
constexpr FlipMotion FLIP;

// A path longer than 63 characters is cut to fit the buffer, not written past its end.
std::string pathOf(const char* pattern, int a) {
    char path[64];
    std::snprintf(path, sizeof path, pattern, a);
    return path;
}

std::string pathOf(const char* pattern, int a, int b) {
    char path[64];
    std::snprintf(path, sizeof path, pattern, a, b);
    return path;
}

}  // namespace

Card* Card::create(int card) {
    return create(card, Settings::getCardFaceGroupId(), Settings::getCardBackGroupId());
}

Card* Card::create(int card, int faceGroup, int backGroup) {
    stage::Ref<Card> c = stage::adopt(new Card(card));
    if (!c->initWithGroups(faceGroup, backGroup)) return nullptr;
    return c.autorelease();
}

bool Card::initWithGroups(int faceGroup, int backGroup) {
    faceGroup_ = faceGroup;
    backGroup_ = backGroup;
    // The group numbers must be stored before this call, because getBackPath builds the name from
    // backGroup_.
    if (!initWithFile(getBackPath())) return false;
    const stage::Size size = getContentSize();
    // Each pair holds the address of a member, so one body fills both; a member whose image fails
    // to load stays null, which setState checks for.
    for (auto [frame, path] : {std::pair{&greenFrame_, LOOK.greenFrame}, std::pair{&darkFrame_, LOOK.darkFrame}}) {
        stage::Sprite* sprite = stage::Sprite::create(path);
        if (!sprite) continue;  // a card without its frames still shows
        sprite->setPosition(size.width * 0.5f, size.height * 0.5f);
        sprite->setVisible(false);
        addChild(sprite);
        *frame = sprite;
    }
    setScale(LOOK.scale);
    return true;
}

std::string Card::getFacePath() const { return pathOf(LOOK.facePattern, faceGroup_, card_); }

std::string Card::getBackPath() const { return pathOf(LOOK.backPattern, backGroup_); }

void Card::switchTexture() {
    // faceDown_ still describes the old side here, so a face-down card asks for its face; the flag
    // is toggled only after the path is chosen.
    if (stage::Texture* texture = stage::TextureCache::shared().addImage(faceDown_ ? getFacePath() : getBackPath())) {
        setTexture(texture);
        // Face and back need not be the same size.
        setTextureRect(stage::Rect(stage::Vec2(), texture->getContentSize()));
    }
    setFlippedX(true);
    faceDown_ = !faceDown_;
}

void Card::rotateNoAnim() {
    stopActionByTag(kFlipActionTag);
    switchTexture();
    setFlippedX(false);
    // A camera left at 180 degrees by an earlier flip would mirror the picture again.
    setEffect(nullptr);
}

void Card::rotate() {
    stopActionByTag(kFlipActionTag);
    // The first half starts at camera angle 0, where mirroring left by an earlier flip would show
    // the picture reversed.
    setFlippedX(false);
    stage::Action* flip = stage::Sequence::create({
        stage::OrbitCamera::create(FLIP.halfSeconds, FLIP.radius, 0.0f, 0.0f, FLIP.sideChangeAngle, 0.0f, 0.0f),
        stage::CallFunc::create([this] { switchTexture(); }),
        stage::OrbitCamera::create(FLIP.halfSeconds, FLIP.radius, 0.0f, FLIP.sideChangeAngle,
                                   FLIP.endAngle - FLIP.sideChangeAngle, 0.0f, 0.0f),
    });
    flip->setTag(kFlipActionTag);
    runAction(flip);
}

void Card::setState(CardState state) {
    switch (state) {
        case CARD_NORMAL:
        case CARD_DARK:
        case CARD_HIGHLIGHTED:
            break;
        default:
            return;
    }
    // Both frames are set from the same state, so showing one hides the other.
    if (greenFrame_) greenFrame_->setVisible(state == CARD_HIGHLIGHTED);
    if (darkFrame_) darkFrame_->setVisible(state == CARD_DARK);
}

stage::Rect Card::getWorldRect() const {
    return getNodeToWorldTransform().apply(stage::Rect(stage::Vec2(), getContentSize()));
}

// The tap is reported when the finger goes down, not when it lifts.
bool Card::onTouchBegan(const stage::Touch& touch) {
    if (!delegate || !isShownOnScreen() || !containsTouch(touch)) return false;
    stage::Ref<Card> self(this);  // the delegate may take the card off the table
    delegate->onCardClicked(this);
    return true;
}

void Card::onEnter() {
    stage::Sprite::onEnter();
    touch_.setEnabled(clickable);
    touch_.attach();
}

void Card::onExit() {
    touch_.detach();
    stage::Sprite::onExit();
}

}  // namespace poker
