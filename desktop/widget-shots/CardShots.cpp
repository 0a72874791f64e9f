/*
 * Builds the two card pages that the widget program steps through a few frames and captures. Both
 * start from the same background scene and take positions and scales from one set of constants.
 * The faces page is a grid, one row per face design and one column per rank, while the backs page
 * is a line of columns with each back at two sizes. A card, label or background that cannot be
 * created is left out and the page is still returned.
 */
#include "widget-shots/CardShots.h"

#include <string>

#include "assets/AssetNames.h"
#include "stage/scene/Sprite.h"
#include "stage/text/BitmapLabel.h"
#include "widgets/Card.h"

namespace widgetshots {

namespace {

// The grid has to stay inside the 1024 x 600 surface: thirteen faces run from x 150 to 942, four
// rows from y 510 down to 120, and nine backs from x 72 to 952. A larger count needs a smaller
// step.
struct CardPage {
    const char* background = assets::TABLE.background;
    const char* font = assets::FONTS.arial20bold.file;
    const char* smallFont = assets::FONTS.arial16white.file;
    int faceDesigns = 4;
    int backDesigns = 9;
    int cardsPerRow = 13;
    float tableScale = 0.6f;
    float dialogScale = 0.8f;
    float firstX = 150.0f, stepX = 66.0f;  // faces
    float topRowY = 510.0f, rowStep = 130.0f;
    float captionX = 20.0f;
    float backsFirstX = 72.0f, backsStepX = 110.0f;
    float backsLargeY = 400.0f, backsSmallY = 160.0f;
};
constexpr CardPage PAGE;

stage::Scene* sceneWithBackground() {
    stage::Scene* scene = stage::Scene::create();
    if (stage::Sprite* bg = stage::Sprite::create(PAGE.background)) {
        bg->setPosition(512.0f, 300.0f);
        scene->addChild(bg, -1);
    }
    return scene;
}

// The anchor decides how text grows from `at`: the faces page pins the left edge so that row
// titles line up, the backs page centres the text under its card.
void caption(stage::Node* parent, const std::string& text, const char* font, stage::Vec2 at, stage::Vec2 anchor) {
    if (stage::BitmapLabel* label = stage::BitmapLabel::create(text, font)) {
        label->setAnchorPoint(anchor);
        label->setPosition(at);
        parent->addChild(label, 1);
    }
}

}  // namespace

stage::Scene* cardFacesPage() {
    stage::Scene* scene = sceneWithBackground();
    for (int design = 0; design < PAGE.faceDesigns; ++design) {
        const float y = PAGE.topRowY - PAGE.rowStep * design;
        caption(scene, "Face " + std::to_string(design), PAGE.font, stage::Vec2(PAGE.captionX, y), stage::Vec2(0, 0.5f));
        for (int i = 0; i < PAGE.cardsPerRow; ++i) {
            // Every rank once, the suits in turn, a different mix on each row.
            const int suit = (i + design) % 4;
            // Card numbers are suit * 13 + rank with the deuce as rank 0, so each row falls from
            // ace to deuce. Row 1 starts at suit 1, rank 12, which is 25, and ends at suit 13 % 4
            // = 1, rank 0, which is 13.
            poker::Card* card = poker::Card::create(suit * 13 + (12 - i), design, 0);
            if (!card) continue;
            // Turned without animation because the page gets only 0.1 seconds of frames before its
            // capture. cardBacksPage omits this call to leave its cards back side up.
            card->rotateNoAnim();
            card->setScale(PAGE.tableScale);
            card->setPosition(PAGE.firstX + PAGE.stepX * i, y);
            // Only row 0 shows these two states: five cards highlighted and the other eight dark.
            if (design == 0 && i < 5) card->setState(poker::CARD_HIGHLIGHTED);
            if (design == 0 && i >= 5) card->setState(poker::CARD_DARK);
            scene->addChild(card);
        }
    }
    return scene;
}

stage::Scene* cardBacksPage() {
    stage::Scene* scene = sceneWithBackground();
    for (int back = 0; back < PAGE.backDesigns; ++back) {
        const float x = PAGE.backsFirstX + PAGE.backsStepX * back;
        for (auto [scale, y] : {std::pair{PAGE.dialogScale, PAGE.backsLargeY}, std::pair{PAGE.tableScale, PAGE.backsSmallY}}) {
            poker::Card* card = poker::Card::create(0, 0, back);
            if (!card) continue;
            card->setScale(scale);
            card->setPosition(x, y);
            scene->addChild(card);
            // The content size is unscaled, so it is multiplied by the scale before halving. A
            // card 100 high at scale 0.8 and y 400 would get its caption at 400 - 40 - 16 = 344.
            const float below = y - card->getContentSize().height * scale * 0.5f - 16.0f;
            caption(scene, "Back " + std::to_string(back), PAGE.smallFont, stage::Vec2(x, below), stage::Vec2(0.5f, 0.5f));
        }
    }
    return scene;
}

}  // namespace widgetshots
