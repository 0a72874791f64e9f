#pragma once
// The picture of one playing card: hole cards, board cards and the sample cards of the
// card dialogs. A card starts face down with the back design, turns over at once or with
// a 0.4 s flip through the orbiting camera, shows a green frame (part of the winning
// hand) or a dark one (dimmed), and reports taps to a delegate.
//
// The face and back designs are fixed when the card is made: create(card) reads them
// from the settings at that moment, so a change of design reaches new cards only.
//
// What a reader might not assume:
//   - Turning over mirrors the sprite (switchTexture): the flip's camera ends at 180
//     degrees, which mirrors it back, so the face reads correctly. rotateNoAnim leaves
//     the card unmirrored and without a camera, as if never flipped.
//   - A tap counts when it falls in the card's own rectangle mapped through the card's
//     and its parents' transforms (rotation and scale included, transparent corners of
//     the image too); outside it, and for a card without a delegate, the touch is left
//     to others.
//   - `clickable` is read when the card enters the screen. Set it, and `delegate`,
//     before adding the card to a shown node.
//
// The delegate is borrowed and must outlive the card's time on screen. Main thread only.

#include <string>

#include "stage/input/TouchHandler.h"
#include "stage/input/TouchRegistration.h"
#include "stage/scene/Sprite.h"

namespace poker {

class CardDelegate;

// The frame shown around a card.
enum CardState : int {
    CARD_NORMAL = 0,
    CARD_DARK = 1,         // not part of the winning combination
    CARD_HIGHLIGHTED = 2,  // part of it, or the chosen design in the card dialogs
};

class Card : public stage::Sprite, public stage::TouchHandler {
public:
    // Designs from the settings, read now.
    static Card* create(int card);
    static Card* create(int card, int faceGroup, int backGroup);

    // The build step: the back image as the sprite, both frames hidden at its centre, scale
    // 0.6. False when the back image cannot be loaded.
    bool initWithGroups(int faceGroup, int backGroup);

    std::string getFacePath() const;
    std::string getBackPath() const;

    // Shows the other side at once, mirrored (the middle step of the flip).
    void switchTexture();
    // Shows the other side at once, unmirrored; ends a flip under way.
    void rotateNoAnim();
    // Shows the other side through the flip animation; the side changes after 0.2 s.
    void rotate();

    // A value other than CARD_NORMAL, CARD_DARK or CARD_HIGHLIGHTED changes nothing.
    void setState(CardState state);

    // The card's own rectangle mapped by its node-to-world transform, as an axis-aligned box.
    stage::Rect getWorldRect() const;

    int getCard() const { return card_; }
    int getFaceGroup() const { return faceGroup_; }
    int getBackGroup() const { return backGroup_; }
    bool isFaceDown() const { return faceDown_; }
    stage::Sprite* getGreenFrame() const { return greenFrame_; }
    stage::Sprite* getDarkFrame() const { return darkFrame_; }
    // Whether the card is in the touch dispatcher now.
    bool isTouchRegistered() const { return touch_.isRegistered(); }

    bool onTouchBegan(const stage::Touch& touch) override;
    void onEnter() override;
    void onExit() override;

    // Written by the owner before the card goes on screen.
    bool clickable = false;
    CardDelegate* delegate = nullptr;

    // The tag of the running flip.
    static constexpr int kFlipActionTag = 0xCA4D;

protected:
    explicit Card(int card) : card_(card) {}

private:
    stage::Sprite* greenFrame_ = nullptr;  // children, held by the card as their parent
    stage::Sprite* darkFrame_ = nullptr;
    int card_;
    int faceGroup_ = 0;
    int backGroup_ = 0;
    bool faceDown_ = true;
    stage::TouchRegistration touch_{this, 0, /*swallows=*/false};
};

}  // namespace poker
