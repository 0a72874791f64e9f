/*
 * Builds the gallery's pages and switches between them. createPage() lays background and title on
 * a new scene, adds the exhibits and finishes with the controls, whose page button calls
 * createPage() again and replaces the running scene. Pages therefore keep nothing between visits:
 * each one starts anew. Pictures, labels and controls are tested for null on the way, so one that
 * could not be made mostly costs just its own exhibit.
 */
#include "gallery/GalleryScene.h"

#include <cstdio>
#include <string>

#include "assets/AssetNames.h"
#include "gallery/GalleryPictures.h"
#include "stage/services/Audio.h"
#include "stage/scene/ColorLayer.h"
#include "stage/ui/ControlButton.h"
#include "stage/ui/EditBox.h"
#include "stage/base/FileUtils.h"
#include "stage/ui/Menu.h"
#include "stage/ui/MenuItemImage.h"
#include "stage/ui/MenuItemToggle.h"
#include "stage/ui/Particles.h"
#include "stage/ui/ScrollView.h"
#include "stage/scene/Stage.h"
#include "stage/scene/TransitionTileFade.h"
#include "stage/actions/Actions.h"

namespace gallery {
namespace {

using stage::Color4B;
using stage::Node;
using stage::Vec2;

// --- Pictures and fonts ------------------------------------------------------------------

constexpr Picture kBackground{assets::TABLE.background, 1024, 600, {22, 86, 52, 255}};
// The turning card's actions keep references to kCardFace and kCardBack long after addActions()
// has returned, so these two must stay constants with static storage.
constexpr Picture kCardFace{"cards/0/12.png", 70, 100, {245, 245, 240, 255}};
constexpr Picture kCardBack{"back/0.png", 70, 100, {40, 70, 170, 255}};
constexpr Picture kChip{"menu/chips/1.png", 44, 44, {230, 190, 40, 255}};
constexpr Picture kStar{assets::MENU.star, 40, 40, {255, 255, 255, 255}};
constexpr Picture kButton{assets::DIALOG.button, 200, 64, {90, 150, 60, 255}};
constexpr Picture kButtonPressed{assets::DIALOG.buttonPressed, 200, 64, {60, 110, 40, 255}};
constexpr Picture kPlate{assets::TABLE.call, 60, 30, {30, 30, 30, 220}};
constexpr Picture kWaves{assets::MENU.chipsPlate, 200, 60, {200, 120, 40, 255}};
constexpr Picture kCheckOff{assets::DIALOG.checkOff, 40, 40, {200, 200, 200, 255}};
constexpr Picture kCheckOn{assets::DIALOG.checkOn, 40, 40, {80, 200, 80, 255}};
constexpr Picture kIcon{assets::MENU_ICON.settings.path, 64, 64, {120, 160, 220, 255}};
constexpr Picture kIconDark{assets::MENU_ICON.settings.darkPath, 64, 64, {70, 100, 150, 255}};
constexpr Picture kForm{assets::DIALOG.formInner, 240, 50, {250, 250, 250, 255}};
constexpr int kAvatarCount = 18;
// A printf pattern that is given one int, the avatar's number from 1 to kAvatarCount.
constexpr const char* kAvatarPattern = assets::AVATARS.pattern;
constexpr const char* kClickSound = assets::SOUNDS.click;

constexpr const char* kTitleFont = assets::FONTS.arial40yellowShadow.file;
constexpr const char* kCaptionFont = assets::FONTS.arial16white.file;
constexpr const char* kLabelFont = assets::FONTS.arial40yellow.file;
constexpr const char* kButtonFont = assets::FONTS.clarendon30yellow.file;
constexpr const char* kButtonPressedFont = assets::FONTS.clarendon30dim.file;

// --- Layout ------------------------------------------------------------------------------

constexpr Vec2 kTitleAt{512, 568};
constexpr float kCaptionDrop = 70.0f;  // captions stand this far below their exhibit
// Rows lie 160 apart, and captions hang 70 below: those of row A stand at y 370, 90 above the
// centre line of row B.
constexpr float kRowA = 440.0f, kRowB = 280.0f, kRowC = 120.0f;

// `at` serves both the node and its caption, so a shifted copy of an Exhibit moves the two
// together.
struct Exhibit {
    const char* caption;
    Vec2 at;
};
constexpr Exhibit kSprite{"Sprite", {60, kRowA}};
constexpr Exhibit kFlip{"OrbitCamera", {180, kRowA}};
constexpr Exhibit kMove{"MoveBy + ease", {320, kRowA}};
constexpr Exhibit kBezier{"BezierBy", {470, kRowA}};
constexpr Exhibit kRotate{"RotateBy", {610, kRowA}};
constexpr Exhibit kScale{"ScaleTo back-out", {745, kRowA}};
constexpr Exhibit kFade{"FadeOut / FadeIn", {905, kRowA}};
constexpr Exhibit kNine{"NineSlice", {90, kRowB}};
constexpr Exhibit kLayer{"ColorLayer", {250, kRowB}};
constexpr Exhibit kLabel{"BitmapLabel", {420, kRowB}};
constexpr Exhibit kWavesAt{"Waves3D", {620, kRowB}};
constexpr Exhibit kParticles{"Particles", {860, kRowB}};
constexpr Exhibit kButtonAt{"ControlButton", {120, kRowC}};
constexpr Exhibit kMenuAt{"Menu items", {320, kRowC}};
constexpr Exhibit kEdit{"EditBox", {520, kRowC}};
constexpr Exhibit kScroll{"ScrollView", {820, kRowC}};

constexpr stage::Size kNineSmall{80, 40};
constexpr stage::Size kNineLarge{150, 70};
constexpr stage::Size kLayerSize{120, 90};
constexpr Color4B kLayerColor{200, 40, 60, 150};
constexpr stage::Size kEditSize{240, 50};
constexpr stage::Size kScrollView{300, 70};
constexpr float kAvatarStep = 70.0f;
constexpr float kParticleRestartSeconds = 2.0f;
constexpr int kParticleCount = 120;
constexpr float kParticleLife = 2.0f;
constexpr float kCardScale = 0.7f;

void add(Node* parent, Node* child, int z = 0) {
    if (parent && child) parent->addChild(child, z);
}

// Takes the exhibit's position, not the node's: kSprite at (60, 440) gets its caption at (60,
// 370). Without the font there is no label and the exhibit goes uncaptioned. The z of 5 lifts the
// text above siblings with a lower z.
void caption(Node* page, const Exhibit& e) {
    if (stage::BitmapLabel* l = label(e.caption, kCaptionFont)) {
        l->setPosition(Vec2(e.at.x, e.at.y - kCaptionDrop));
        page->addChild(l, 5);
    }
}

// Passes null through, without leaving a lone caption, so the result can go straight into run() or
// an if.
Node* place(Node* page, Node* node, const Exhibit& e) {
    if (!node) return nullptr;
    node->setPosition(e.at);
    page->addChild(node);
    caption(page, e);
    return node;
}

// The sequence repeats without end, so it has to leave the node as it found it; relative moves
// that did not add up to zero would carry the node off the page.
void run(Node* node, stage::FiniteTimeAction* sequence) {
    if (node && sequence) node->runAction(stage::RepeatForever::create(sequence));
}

// A button of the dialog picture with a title in two fonts.
stage::ControlButton* textButton(const std::string& title) {
    stage::ControlButton* button = stage::ControlButton::create(label(title, kButtonFont), nineSlice(kButton));
    if (!button) return nullptr;
    button->setBackgroundForState(nineSlice(kButtonPressed), stage::ControlState::Highlighted);
    // The pressed state needs a label node of its own because its font differs. If that font is
    // missing, no pressed title is set.
    if (stage::BitmapLabel* pressed = label(title, kButtonPressedFont)) {
        button->setTitleLabelForState(pressed, stage::ControlState::Highlighted);
    }
    button->setPreferredSize(texture(kButton)->getContentSize());
    return button;
}

// The check keeps the gallery running silently when the sound asset is absent.
void playClick() {
    if (stage::FileUtils::exists(kClickSound)) stage::Audio::shared().playEffect(kClickSound);
}

void goToPage(int page, stage::TransitionTileFade::Direction direction) {
    // The next page is built completely before the switch; if that fails, the present page stays.
    if (stage::Scene* next = createPage(page)) {
        stage::Stage::instance().replaceScene(stage::TransitionTileFade::create(0.5f, next, direction));
    }
}

// --- Exhibits ------------------------------------------------------------------------------

void addActions(Node* page) {
    if (Node* still = place(page, sprite(kCardFace), kSprite)) still->setScale(kCardScale);

    // A card turning over and back: a quarter turn, the other face, the next quarter.
    if (stage::Sprite* card = static_cast<stage::Sprite*>(place(page, sprite(kCardFace), kFlip))) {
        card->setScale(kCardScale);
        // Captures the Picture by reference, so pass it constants of this file, not temporaries.
        // The raw card pointer holds because the action runs on that same card.
        auto face = [card](const Picture& p) { return stage::CallFunc::create([card, &p] { card->setTexture(texture(p)); }); };
        // The picture is swapped at 90 degrees, when the card is edge-on and the change cannot be
        // seen. The second quarter starts at 270 instead of 90, so the new face arrives unmirrored
        // at 360. One full cycle takes 4 x 0.4 + 2 x 0.8 = 3.2 seconds.
        run(card, stage::Sequence::create({
                      stage::OrbitCamera::create(0.4f, 1, 0, 0, 90, 0, 0), face(kCardBack),
                      stage::OrbitCamera::create(0.4f, 1, 0, 270, 90, 0, 0), stage::DelayTime::create(0.8f),
                      stage::OrbitCamera::create(0.4f, 1, 0, 0, 90, 0, 0), face(kCardFace),
                      stage::OrbitCamera::create(0.4f, 1, 0, 270, 90, 0, 0), stage::DelayTime::create(0.8f)}));
    }
    // Starts 40 left of the exhibit's place and travels 80, so the chip swings from x 280 to 360
    // around 320 and ends each round where it began.
    run(place(page, sprite(kChip), {kMove.caption, {kMove.at.x - 40, kMove.at.y}}),
        stage::Sequence::create({stage::EaseSineOut::create(stage::MoveBy::create(0.8f, Vec2(80, 0))),
                                 stage::EaseSineOut::create(stage::MoveBy::create(0.8f, Vec2(-80, 0)))}));
    // Points are relative to the start of each curve and the third is its end. From (420, 420) the
    // chip arcs over to (520, 420), then returns below that line by the opposite offset.
    run(place(page, sprite(kChip), {kBezier.caption, {kBezier.at.x - 50, kBezier.at.y - 20}}),
        stage::Sequence::create({stage::BezierBy::create(1.2f, {Vec2(20, 80), Vec2(80, 80), Vec2(100, 0)}),
                                 stage::BezierBy::create(1.2f, {Vec2(-20, -40), Vec2(-80, -40), Vec2(-100, 0)})}));
    run(place(page, sprite(kChip), kRotate), stage::Sequence::create({stage::RotateBy::create(2.0f, 360.0f)}));
    // ScaleTo aims at absolute sizes, so every round ends at 1.0 whatever happened before it.
    run(place(page, sprite(kStar), kScale),
        stage::Sequence::create({stage::EaseBackOut::create(stage::ScaleTo::create(0.6f, 1.6f)),
                                 stage::ScaleTo::create(0.6f, 1.0f)}));
    run(place(page, sprite(kStar), kFade),
        stage::Sequence::create({stage::FadeOut::create(0.8f), stage::FadeIn::create(0.8f)}));
}

void addDrawables(Node* page) {
    // The same plate at two sizes shows that the borders keep their shape. The small one goes
    // through place() and brings the caption; the large one is added by hand, which avoids a
    // second caption.
    if (stage::NineSlice* small = nineSlice(kPlate)) {
        small->setPreferredSize(kNineSmall);
        place(page, small, {kNine.caption, {kNine.at.x - 30, kNine.at.y + 30}});
    }
    if (stage::NineSlice* large = nineSlice(kPlate)) {
        large->setPreferredSize(kNineLarge);
        large->setPosition(Vec2(kNine.at.x + 10, kNine.at.y - 15));
        page->addChild(large);
    }
    if (stage::ColorLayer* layer = stage::ColorLayer::create(kLayerColor, kLayerSize.width, kLayerSize.height)) {
        // A layer is positioned by its lower left corner, so half its size is taken off: (250 -
        // 60, 280 - 45) = (190, 235). place() would put the corner at the exhibit's centre, hence
        // the separate caption() call.
        layer->setPosition(Vec2(kLayer.at.x - kLayerSize.width / 2, kLayer.at.y - kLayerSize.height / 2));
        page->addChild(layer);
        caption(page, kLayer);
    }
    place(page, label("Bitmap\nfont label", kLabelFont, 0, stage::TextAlign::Center), kLabel);
    if (stage::Sprite* waves = sprite(kWaves)) {
        place(page, waves, kWavesAt);
        waves->runAction(stage::RepeatForever::create(stage::Waves3D::create(2.0f, stage::GridSize{12, 6}, 2, 12.0f)));
    }
    if (stage::Particles* burst = stage::Particles::createExplosion(kParticleCount)) {
        burst->config().life = kParticleLife;
        place(page, burst, kParticles);
        // An explosion is a single burst, so it is started again every 2 seconds, which matches
        // the particles' life. The timer belongs to the page, which also holds the burst as a
        // child, so the captured pointer stays good while the timer runs.
        page->schedule("particles", [burst](float) { burst->resetSystem(); }, kParticleRestartSeconds);
    }
}

// Both pages get the button that leads to the other one; the remaining controls are for page 0
// alone.
void addControls(Node* page, int pageIndex) {
    const bool first = pageIndex == 0;
    if (stage::ControlButton* next = textButton(first ? "Next page" : "Back")) {
        place(page, next, kButtonAt);
        // `first` is captured by value because the handler runs long after this function has
        // returned. Going back uses the opposite tile direction.
        next->addHandler(stage::ControlEvent::TouchUpInside, [first](Node*, stage::ControlEvent) {
            playClick();
            goToPage(first ? 1 : 0, first ? stage::TransitionTileFade::Direction::TowardsTopRight
                                          : stage::TransitionTileFade::Direction::TowardsBottomLeft);
        });
    }
    if (!first) return;

    // Menu items: positions are offsets from the screen's centre.
    const Vec2 centre(512, 300);
    stage::MenuItemImage* icon =
        stage::MenuItemImage::createWithSprites(sprite(kIcon), sprite(kIconDark), nullptr, [](stage::MenuItem*) { playClick(); });
    stage::MenuItemImage* off = stage::MenuItemImage::createWithSprites(sprite(kCheckOff), sprite(kCheckOff), nullptr);
    stage::MenuItemImage* on = stage::MenuItemImage::createWithSprites(sprite(kCheckOn), sprite(kCheckOn), nullptr);
    stage::MenuItemToggle* toggle = stage::MenuItemToggle::create({off, on}, [](stage::MenuItem*) { playClick(); });
    if (icon && toggle) {
        // For example (320 - 40, 120) - (512, 300) = (-232, -180).
        icon->setPosition(Vec2(kMenuAt.at.x - 40, kMenuAt.at.y) - centre);
        toggle->setPosition(Vec2(kMenuAt.at.x + 40, kMenuAt.at.y) - centre);
        // Index 1 is `on` in the list given to create(), so the box starts ticked.
        toggle->setSelectedIndex(1);
        add(page, stage::Menu::create({icon, toggle}));
        caption(page, kMenuAt);
    }

    if (stage::EditBox* edit = stage::EditBox::create(kEditSize, nineSlice(kForm))) {
        edit->setPlaceholder("nick name:");
        edit->setFontColor(stage::Color3B::black());
        edit->setMaxLength(10);
        edit->setReturnType(stage::KeyboardReturnType::Done);
        place(page, edit, kEdit);
    }

    if (stage::ScrollView* scroll = stage::ScrollView::create(kScrollView)) {
        scroll->setDirection(stage::ScrollView::Direction::Horizontal);
        Node* strip = scroll->getContainer();
        // The strip is 70 x 18 = 1260 wide in a view of 300, which leaves 960 to scroll.
        strip->setContentSize(stage::Size(kAvatarStep * kAvatarCount, kScrollView.height));
        for (int i = 1; i <= kAvatarCount; ++i) {
            char path[32];
            // `path` is rewritten in every round and `avatar` only points at it, so the Picture
            // must not be kept beyond the round.
            std::snprintf(path, sizeof path, kAvatarPattern, i);
            // Shades run from red 51, blue 221 at i = 1 to red 238, blue 68 at i = 18. From i = 20
            // red would pass 255 and wrap, so a larger kAvatarCount needs other factors.
            const Picture avatar{path, 60, 60,
                                 {static_cast<std::uint8_t>(40 + 11 * i), 120, static_cast<std::uint8_t>(230 - 9 * i), 255}};
            if (stage::Sprite* s = sprite(avatar)) {
                // The half step centres each avatar in its 70-wide cell: the first at x 35, the
                // last at 1225.
                s->setPosition(Vec2(kAvatarStep * (i - 0.5f), kScrollView.height / 2));
                strip->addChild(s);
            }
        }
        // Called once the strip has its final size and children, and before the offset is set
        // below.
        scroll->updateInset();
        scroll->setPosition(Vec2(kScroll.at.x - kScrollView.width / 2, kScroll.at.y - kScrollView.height / 2));
        page->addChild(scroll);
        caption(page, kScroll);
        // A negative x moves the strip left: -140 takes two avatars out of view, hinting that
        // there is more to scroll.
        scroll->setContentOffset(Vec2(-kAvatarStep * 2, 0), true);
    }
}

void addCardFan(Node* page) {
    constexpr int kCards = 7;
    for (int i = 0; i < kCards; ++i) {
        if (stage::Sprite* card = sprite(i % 2 ? kCardBack : kCardFace)) {
            // Integer division makes the middle index 3, so the offsets run from -3 to 3: x goes
            // from 242 to 782 with the fourth card at 512, and the tilt from -24 to 24 degrees.
            card->setPosition(Vec2(512 + (i - kCards / 2) * 90.0f, 320));
            card->setRotation((i - kCards / 2) * 8.0f);
            page->addChild(card);
        }
    }
}

}  // namespace

// Index 0 is the first page and every other value gives the second. Null is returned just when the
// scene itself cannot be made; a missing background or title is left out.
stage::Scene* createPage(int pageIndex) {
    stage::Scene* page = stage::Scene::create();
    if (!page) return nullptr;
    if (stage::Sprite* bg = sprite(kBackground)) {
        // The centre of the 1024 x 600 screen; z -10 keeps the picture behind the exhibits.
        bg->setPosition(Vec2(512, 300));
        page->addChild(bg, -10);
    }
    if (stage::BitmapLabel* title = label(pageIndex == 0 ? "stage gallery" : "stage gallery: page 2", kTitleFont)) {
        title->setPosition(kTitleAt);
        page->addChild(title);
    }
    if (pageIndex == 0) {
        addActions(page);
        addDrawables(page);
    } else {
        addCardFan(page);
    }
    addControls(page, pageIndex);
    return page;
}

}  // namespace gallery
