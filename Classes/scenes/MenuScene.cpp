/*
 * Runs the main menu: it lays out the panels and buttons, opens dialogs, pays the bonus and starts
 * the game. The table is built ahead in init() and held in table_ until play() moves it into a new
 * scene; closing the settings dialog, or destroying the menu, discards an unplayed one. Chips and
 * level are read from the stored profile whenever they are needed, not cached here. A bonus is
 * saved first, and only then shown by chips, a running count and a floating amount timed from the
 * same flight.
 */
#include "scenes/MenuScene.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "common/PlayServices.h"
#include "common/ZQServerHelper.h"
#include "profile/GameStore.h"
#include "profile/ChipSum.h"
#include "profile/NumberFormat.h"
#include "profile/PlayersBuilder.h"
#include "profile/Random48.h"
#include "profile/Settings.h"
#include "scenes/BonusTimer.h"
#include "scenes/MenuLayout.h"
#include "scenes/MenuTable.h"
#include "scenes/ScenePictures.h"
#include "scenes/WallClock.h"
#include "sound/SFX.h"
#include "stage/actions/Actions.h"
#include "stage/scene/NineSlice.h"
#include "stage/scene/Scene.h"
#include "stage/scene/Stage.h"
#include "stage/scene/TransitionTileFade.h"
#include "stage/render/TextureCache.h"
#include "widgets/LevelPanel.h"

namespace layout = poker::menu_layout;

namespace {
constexpr const char* kCountUpKey = "bonus count-up";
}  // namespace

MenuScene* MenuScene::create() {
    // The Ref owns the new layer while init() runs, so a failed init() frees it on return. On
    // success ownership passes to the autorelease pool, and the caller has to attach or retain the
    // layer.
    stage::Ref<MenuScene> layer = stage::adopt(new MenuScene());
    if (!layer->init()) return nullptr;
    return layer.autorelease();
}

stage::Scene* MenuScene::scene() {
    stage::Scene* scene = stage::Scene::create();
    MenuScene* layer = create();
    if (!scene || !layer) return nullptr;
    scene->addChild(layer);
    return scene;
}

MenuScene::~MenuScene() {
    // An unplayed table still holds opponents of the roster.
    if (table_) poker::MenuTable::discard(table_.get());
}

bool MenuScene::init() {
    if (!BaseMenuScene::init()) return false;
    offerAdsKey();
    setTouchEnabled(true);
    setBackKeyEnabled(true);
    setShelfEnabled(true);
    // The table is built only after the layout has succeeded, so a failed layout leaves no roster
    // opponents held. A table that could not be built does not fail the menu; play() then does
    // nothing.
    if (!layOut(poker::PlayersBuilder::getInstance()->loadHumanPlayerInfo())) return false;
    table_ = poker::MenuTable::build();
    // The dialogs' pictures and the rest of the menu's, off the main thread (at the
    // program's start, from its first frame on), so that opening a dialog decodes nothing.
    stage::TextureCache::shared().preload(scene_pictures::menu());
    return true;
}

void MenuScene::offerAdsKey() {
    // Seeding comes right before the draw, so the clock's reading alone decides it. The key is
    // passed on only when the number drawn is odd.
    poker::seedRandom48(static_cast<long>(poker::WallClock::now()));
    if (poker::drawRandom48() % 2 == 1) zq::PlayServices::instance()->amazonAds.testKey(Settings::getAdsKey());
}

// Children are added from back to front: the background first, then the panels, the bonus button,
// the chips and the other buttons. The flying chips therefore pass over the chips plate. Any piece
// that cannot be made ends the layout with false, which makes create() return null.
bool MenuScene::layOut(const poker::PlayerInfo& profile) {
    stage::Sprite* background = stage::Sprite::create(layout::BACKGROUND);
    if (!background) return false;
    background->setPosition(layout::BACKGROUND_POSITION);
    addChild(background);

    levelPanel_ = poker::LevelPanel::create(profile);
    if (!levelPanel_) return false;
    levelPanel_->setAnchorPoint(layout::LEVEL_PANEL_ANCHOR);
    levelPanel_->setPosition(layout::LEVEL_PANEL_POSITION);
    addChild(levelPanel_);

    stage::Sprite* plate = stage::Sprite::create(layout::CHIPS_PLATE);
    if (!plate) return false;
    plate->setAnchorPoint(layout::CHIPS_PLATE_ANCHOR);
    plate->setPosition(layout::CHIPS_PLATE_POSITION);
    addChild(plate);
    chipsLabel_ = stage::BitmapLabel::create(poker::formatNumberWithCommas(profile.cash), layout::CHIPS_FONT);
    if (!chipsLabel_) return false;
    chipsLabel_->setAnchorPoint(layout::CHIPS_LABEL_ANCHOR);
    // The position is inside the plate and the anchor is the right edge, so longer numbers grow to
    // the left. The plate's left edge is at 478, which puts the label's right edge at 478 + 240 =
    // 718, the x of the floating gain.
    chipsLabel_->setPosition(layout::CHIPS_LABEL_X, plate->getContentSize().height * 0.5f);
    plate->addChild(chipsLabel_);

    bonusTimer_ = poker::BonusTimer::create();
    if (!bonusTimer_) return false;
    bonusTimer_->setPosition(layout::BONUS_POSITION);
    bonusTimer_->addHandler(stage::ControlEvent::TouchUpInside,
                            [this](stage::Node* sender, stage::ControlEvent event) { onBonusClick(sender, event); });
    addChild(bonusTimer_);

    for (int i = 0; i < layout::CHIP_COUNT; ++i) {
        char path[64];
        // CHIP_IMAGE is a format string that takes the chip's index. The chips start out
        // transparent and stay so until flyChips() shows them.
        std::snprintf(path, sizeof path, layout::CHIP_IMAGE, i);
        chips_[i] = stage::Sprite::create(path);
        if (!chips_[i]) return false;
        chips_[i]->setOpacity(0);
        chips_[i]->setScale(layout::CHIP_SCALE);
        addChild(chips_[i]);
    }

    playButton_ = createButton(layout::PLAY_POSITION.x, layout::PLAY_POSITION.y, layout::PLAY_IMAGE,
                               layout::PLAY_PRESSED_IMAGE, layout::PLAY_TITLE);
    auto icon = [this](const layout::IconButton& b) {
        return createButton(b.image, b.darkImage, b.position.x, b.position.y);
    };
    feedbackButton_ = icon(layout::FEEDBACK);
    helpButton_ = icon(layout::HELP);
    leaderboardsButton_ = icon(layout::LEADERBOARDS);
    moreGamesButton_ = icon(layout::MORE_GAMES);
    settingsButton_ = icon(layout::SETTINGS);
    statisticsButton_ = icon(layout::STATISTICS);
    // The buttons are checked together here because createButton() returns null on failure and
    // adds nothing to the scene.
    return playButton_ && feedbackButton_ && helpButton_ && leaderboardsButton_ && moreGamesButton_ &&
           settingsButton_ && statisticsButton_;
}

// The captioned form takes the position before the images, the icon form below takes it after
// them. Both route clicks to onButtonClick(), which tells buttons apart by pointer, so a new
// button needs its own member and a branch there.
stage::ControlButton* MenuScene::createButton(float x, float y, const char* image, const char* pressedImage,
                                              const char* title) {
    stage::BitmapLabel* label = stage::BitmapLabel::create(title, layout::BUTTON_FONT);
    stage::NineSlice* background = stage::NineSlice::create(image);
    stage::NineSlice* pressed = stage::NineSlice::create(pressedImage);
    if (!label || !background || !pressed) return nullptr;
    stage::ControlButton* button = stage::ControlButton::create(label, background);
    if (!button) return nullptr;
    button->setPreferredSize(background->getOriginalSize());
    button->setBackgroundForState(pressed, stage::ControlState::Highlighted);
    button->addHandler(stage::ControlEvent::TouchUpInside,
                       [this](stage::Node* sender, stage::ControlEvent event) { onButtonClick(sender, event); });
    button->setPosition(x, y);
    button->setZoomOnTouchDown(false);
    addChild(button);
    return button;
}

stage::ControlButton* MenuScene::createButton(const char* image, const char* darkImage, float x, float y) {
    stage::NineSlice* background = stage::NineSlice::create(image);
    stage::NineSlice* dark = stage::NineSlice::create(darkImage);
    if (!background || !dark) return nullptr;
    stage::ControlButton* button = stage::ControlButton::create(background);
    if (!button) return nullptr;
    button->setZoomOnTouchDown(false);
    button->setBackgroundForState(dark, stage::ControlState::Highlighted);
    button->setPreferredSize(background->getOriginalSize());
    button->addHandler(stage::ControlEvent::TouchUpInside,
                       [this](stage::Node* sender, stage::ControlEvent event) { onButtonClick(sender, event); });
    button->setPosition(x, y);
    addChild(button);
    return button;
}

bool MenuScene::acceptClick() {
    const long long now = poker::WallClock::now();
    // With the last accepted click at second 100, another at 100 is refused and one at 101 is
    // accepted. A refused click leaves lastClick_ alone, so repeated clicking does not prolong the
    // wait.
    if (now - lastClick_ < layout::CLICK_GUARD_SECONDS) return false;
    lastClick_ = now;
    return true;
}

void MenuScene::onButtonClick(stage::Node* sender, stage::ControlEvent) {
    // Called for every button, so a click on any of them can start the guard, but only the
    // feedback and leaderboard branches obey its answer.
    const bool accepted = acceptClick();
    SFX::playClick();
    if (sender == playButton_) {
        play();
    } else if (sender == feedbackButton_) {
        if (accepted) zq::ZQServerHelper::openFeedBackDialog();
    } else if (sender == moreGamesButton_) {
        zq::ZQServerHelper::openMoreGames();
    } else if (sender == settingsButton_) {
        open(poker::MenuDialog::Settings, this);
    } else if (sender == statisticsButton_) {
        open(poker::MenuDialog::Stats, nullptr);
    } else if (sender == helpButton_) {
        open(poker::MenuDialog::Help, nullptr);
    } else if (sender == leaderboardsButton_) {
        if (accepted) showLeaderboardOrAskNick();
    }
}

void MenuScene::play() {
    // Forgotten here: the new scene holds the table from now on, and nothing else drops it.
    stage::Ref<GameScene> table = std::move(table_);
    table_ = nullptr;
    // Also covers a second press on Play while the transition runs: the first press emptied
    // table_, so there is nothing left to start.
    if (!table) return;
    stage::Scene* scene = stage::Scene::create();
    if (!scene) return;
    scene->addChild(table.get());
    stage::Stage::instance().replaceScene(stage::TransitionTileFade::create(
        layout::TABLE_TRANSITION_SECONDS, scene, stage::TransitionTileFade::Direction::TowardsBottomLeft));
    SFX::fadeOutBg();
}

void MenuScene::open(poker::MenuDialog kind, zq::DialogListener* listener) {
    poker::MenuDialogs::open(kind, this, listener);
}

// Three ways out: the local board when the host has no screen, the host's screen when a nick name
// is known, and otherwise the nick name dialog. That dialog gets this scene as listener, so
// onDismiss() can carry on to the leaderboard.
void MenuScene::showLeaderboardOrAskNick() {
    // A host without a screen of its own gets the local board, which needs no nick name:
    // nothing is submitted anywhere.
    if (!zq::ZQServerHelper::hasLeaderboardScreen()) {
        open(poker::MenuDialog::Leaderboard, nullptr);
    } else if (!Settings::getNickName().empty()) {
        zq::ZQServerHelper::showLeaderboard(zq::ScoreModeTop);
    } else {
        open(poker::MenuDialog::NickName, this);
    }
}

// Reached for dialogs opened with this scene as listener, namely settings and the nick name asked
// for by the leaderboard button. A nick name dialog closed with any code but 1 leads nowhere.
void MenuScene::onDismiss(zq::ZQBaseDialog* dialog, int code) {
    const std::optional<poker::MenuDialog> kind = poker::MenuDialogs::kindOf(dialog);
    if (kind == poker::MenuDialog::NickName) {
        if (code == 1) zq::ZQServerHelper::showLeaderboard(zq::ScoreModeTop);
    } else if (kind == poker::MenuDialog::Settings) {
        // The waiting table was built with the settings of that time, so it is replaced once they
        // may have changed.
        rebuildTable();
        refreshProfile();
    }
}

void MenuScene::rebuildTable() {
    // The old table is discarded and released before the new one is built, since it still holds
    // opponents that the roster may need for the next.
    if (table_) poker::MenuTable::discard(table_.get());
    table_ = nullptr;
    table_ = poker::MenuTable::build();
}

void MenuScene::refreshProfile() {
    const poker::PlayerInfo profile = poker::PlayersBuilder::getInstance()->loadHumanPlayerInfo();
    levelPanel_->refresh(profile);
    chipsLabel_->setString(poker::formatNumberWithCommas(profile.cash));
}

void MenuScene::onBonusClick(stage::Node*, stage::ControlEvent) {
    poker::PlayersBuilder* roster = poker::PlayersBuilder::getInstance();
    poker::PlayerInfo profile = roster->loadHumanPlayerInfo();
    const std::uint64_t before = profile.cash;
    // A negative level counts as 0 and pays nothing; level 3 pays 3 x 1000 = 3000 chips.
    const std::uint64_t level = static_cast<std::uint64_t>(std::max(profile.level, 0));
    profile.cash = poker::addChips(profile.cash, poker::multiplyChips(level, layout::BONUS_CHIPS_PER_LEVEL));
    // Saved before any animation starts, so leaving the menu while the chips fly does not lose the
    // bonus.
    roster->save(profile);
    Settings::statsUpdateHighestChipsLevel(profile.cash);
    countUp(before, profile.cash, flyChips());
    SFX::playMenuBonus();
}

void MenuScene::countUp(std::uint64_t from, std::uint64_t to, float flight) {
    // From the bonus button at (180, 65) to (691, 563) the flight takes about 1.02 s. The first
    // chip lands at 0.01 + 1.02 = 1.03 s, and the last at 2 x 1.02 / 5 + 1.03 = 1.44 s, when the
    // count ends.
    const float firstLanding = layout::CHIP_FADE_SECONDS + flight;
    const float lastLanding = (layout::CHIP_COUNT - 1) * flight / layout::CHIP_STAGGER_DIVISOR + firstLanding;
    countUp_.emplace(from, to, layout::CHIP_FADE_SECONDS, lastLanding);
    countUpClock_ = 0;
    chipsLabel_->setString(poker::formatNumberWithCommas(from));
    // The step reads the count and its clock from the members, not from copies, so another bonus
    // collected meanwhile restarts the run from its own amounts.
    schedule(kCountUpKey, [this](float dt) {
        countUpClock_ += dt;
        chipsLabel_->setString(poker::formatNumberWithCommas(countUp_->at(countUpClock_)));
        if (countUp_->isDone(countUpClock_)) unschedule(kCountUpKey);
    });

    // A gain still rising from an earlier click is taken away first, so two amounts never overlap.
    if (gainLabel_) gainLabel_->removeFromParent();
    char caption[64];
    // The subtraction is unsigned, so `to` must not be less than `from`.
    std::snprintf(caption, sizeof caption, layout::GAIN_CAPTION, poker::formatNumberWithCommas(to - from).c_str());
    gainLabel_ = stage::BitmapLabel::create(caption, layout::GAIN_FONT);
    if (!gainLabel_) return;
    gainLabel_->setAnchorPoint(layout::GAIN_ANCHOR);
    gainLabel_->setPosition(layout::GAIN_POSITION);
    gainLabel_->setScale(layout::GAIN_SCALE);
    gainLabel_->setVisible(false);
    addChild(gainLabel_, static_cast<int>(getChildrenCount()));
    // Hidden until the first landing at about 1.03 s, the label then rises for 1.2 s: fully seen
    // for 0.6 s, fading for the other 0.6 s. gainLabel_ is cleared before RemoveSelf, so the
    // member does not keep pointing at a label that has left the scene.
    gainLabel_->runAction(stage::Sequence::create(
        {stage::DelayTime::create(firstLanding), stage::Show::create(),
         stage::Spawn::create({stage::MoveBy::create(layout::GAIN_RISE_SECONDS, stage::Vec2(0, layout::GAIN_RISE)),
                               stage::Sequence::create({stage::DelayTime::create(layout::GAIN_STAY_SECONDS),
                                                        stage::FadeOut::create(layout::GAIN_RISE_SECONDS -
                                                                               layout::GAIN_STAY_SECONDS)})}),
         stage::CallFunc::create([this] { gainLabel_ = nullptr; }), stage::RemoveSelf::create()}));
}

float MenuScene::flyChips() {
    const stage::Vec2 start = bonusTimer_->getPosition();
    const stage::Vec2 end = layout::CHIP_FLIGHT_END;
    const float seconds = std::hypot(end.x - start.x, end.y - start.y) / layout::CHIP_FLIGHT_SPEED;
    // Both control points are this one, halfway across and at height 480: (435.5, 480) for the
    // present layout. Returns the flight's seconds, which countUp() needs for its timing.
    const stage::Vec2 control(start.x + (end.x - start.x) * 0.5f, layout::CHIP_FLIGHT_TOP);
    const stage::BezierConfig path{control, control, end};
    for (int i = 0; i < layout::CHIP_COUNT; ++i) {
        stage::Sprite* chip = chips_[i];
        // Stopping and resetting each chip lets a new click restart a flight that is still under
        // way. With a flight of 1.02 s the chips set off at 0, 0.20 and 0.41 s.
        chip->stopAllActions();
        chip->setOpacity(0);
        chip->setPosition(start);
        chip->runAction(stage::Sequence::create(
            {stage::DelayTime::create(i * seconds / layout::CHIP_STAGGER_DIVISOR),
             stage::FadeIn::create(layout::CHIP_FADE_SECONDS), stage::BezierTo::create(seconds, path),
             stage::FadeOut::create(layout::CHIP_FADE_SECONDS)}));
    }
    return seconds;
}

void MenuScene::setTouchEnabled(bool enabled) {
    BaseMenuScene::setTouchEnabled(enabled);
    // Passes the switch on to the buttons, which have a touch state of their own. Only direct
    // children are visited; a button nested deeper would keep its state.
    for (stage::Node* child : getChildren()) {
        if (auto* button = dynamic_cast<stage::ControlButton*>(child)) button->setTouchEnabled(enabled);
    }
}

void MenuScene::keyBackClicked() {
    // The store is flushed before the stage is told to end, so that pending changes are written
    // while the program still runs.
    poker::GameStore::get().flush();
    stage::Stage::instance().end();
}

void MenuScene::onEnterTransitionDidFinish() {
    BaseMenuScene::onEnterTransitionDidFinish();
    const poker::PlayerInfo profile = poker::PlayersBuilder::getInstance()->loadHumanPlayerInfo();
    // The nick name is offered unasked only to a player with a score and no name. The dialog gets
    // no listener here, so closing it does not open the leaderboard as it does after a click on
    // that button.
    if (!Settings::isAskedForNick() && Settings::getNickName().empty() && profile.score > 0) {
        // Counted as asked only once the player has seen it.
        if (poker::MenuDialogs::open(poker::MenuDialog::NickName, this, nullptr)) Settings::setAskedForNick();
    }
    zq::PlayServices::instance()->amazonAds.showFullscreenBanner();
}

void MenuScene::onExitTransitionDidStart() {
    BaseMenuScene::onExitTransitionDidStart();
    // Hidden as the transition starts, not when it ends, so the bonus button is not seen while the
    // menu fades away.
    bonusTimer_->setVisible(false);
}
