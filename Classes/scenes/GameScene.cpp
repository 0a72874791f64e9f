#include "scenes/GameScene.h"

#include <mutex>

#include "sound/SFX.h"
#include "dialogs/DialogGetFreeChips.h"
#include "dialogs/DialogLeaveTable.h"
#include "dialogs/DialogLevelUp.h"
#include "profile/Settings.h"
#include "scenes/GameSceneLayout.h"
#include "scenes/MenuDialogs.h"
#include "scenes/ScenePictures.h"
#include "scenes/TableButtons.h"
#include "scenes/TableSettingsDialog.h"
#include "stage/actions/Actions.h"
#include "stage/base/Log.h"
#include "stage/base/Scheduler.h"
#include "stage/scene/ColorLayer.h"
#include "stage/scene/Scene.h"
#include "stage/scene/Stage.h"
#include "stage/scene/TransitionTileFade.h"
#include "stage/text/BitmapFontCache.h"
#include "stage/text/BitmapLabel.h"
#include "stage/render/TextureCache.h"
#include "widgets/Card.h"
#include "widgets/LevelPanel.h"
#include "widgets/PlayerGui.h"
#include "widgets/PotGui.h"

namespace layout = table_layout;

namespace {

constexpr const char* kSource = "Classes/scenes/GameScene";

GameScene::SceneMaker& menuSceneMaker() {
    static GameScene::SceneMaker maker;
    return maker;
}

}  // namespace

GameScene::GameScene()
    : winnerDelay(layout::WINNER_DELAY),
      session(std::make_unique<poker::TableSession>(*this, poker::TableSession::Options{})),
      furniture(*this),
      seats(*this),
      // A skipped hand's chips fly as the unseen table's do: at once.
      cards(*this, [this] { return isUnseen() || announcements.isHurried(); }),
      handLine(*this, [this] { return humanCardsShown(); }),
      controls(*this),
      announcements(*this, seats, cards, layout::WINNER_DELAY),
      skipHand(*this, announcements),
      getChips(*this) {}

GameScene::~GameScene() {
    stage::log("destroy game scene");
    stage::KeyDispatcher::shared().removeHandler(this);
    // A table that goes without being left or thrown away still hands its opponents back
    // (the session does so when it goes).
    session.reset();
}

GameScene* GameScene::create() {
    stage::Ref<GameScene> table = stage::adopt(new GameScene());
    if (!table->init()) return nullptr;
    return table.autorelease();
}

stage::Scene* GameScene::scene() {
    stage::Scene* scene = stage::Scene::create();
    GameScene* table = create();
    if (!scene || !table) return nullptr;
    scene->addChild(table);
    return scene;
}

void GameScene::setMenuSceneMaker(SceneMaker maker) { menuSceneMaker() = std::move(maker); }

bool GameScene::init() {
    if (!stage::Layer::init()) return false;
    setBackKeyEnabled(true);
    setTouchEnabled(true);
    scheduleUpdate();
    const auto onClick = [this](stage::Node* sender, stage::ControlEvent event) { onButtonClicked(sender, event); };
    if (!furniture.layOut(onClick) || !controls.layOut() || !furniture.layOutPanels() || !handLine.layOut()) return false;
    session->addObserver(handLine.observer());
    if (!skipHand.layOut() || !getChips.layOut()) return false;
    preloadFirstUseAssets();

    controls.disable();
    session->setNoHumanMode(true);
    newDeal();
    showBoardMessage(layout::NEXT_HAND_MESSAGE);
    dimUntilSeen();
    return true;
}

void GameScene::preloadFirstUseAssets() {
    for (const char* path : layout::PRELOADED_FONTS) stage::BitmapFontCache::shared().font(path);
    // Every picture the table can show is decoded off the main thread now (at the
    // program's start, from its first frame on) and uploaded a few per frame while the
    // table waits off screen, so no frame of play decodes one; one needed before its
    // decode has finished waits for it. A missing file only means that its first use logs it.
    stage::TextureCache::shared().preload(scene_pictures::table());
}

// A dark veil over the table for its first seconds on screen, with the human's seat and
// its hints above it. Actions wait while the table is off screen, so all of this starts
// when the player arrives.
void GameScene::dimUntilSeen() {
    stage::ColorLayer* veil = stage::ColorLayer::create(stage::Color4B(0, 0, 0, layout::ARRIVAL_DIM_OPACITY));
    if (veil) {
        addChild(veil, static_cast<int>(getChildrenCount()));
        veil->runAction(stage::Sequence::create({stage::DelayTime::create(layout::ARRIVAL_DIM_WAIT),
                                                 stage::FadeTo::create(layout::ARRIVAL_DIM_FADE, 0),
                                                 stage::RemoveSelf::create()}));
    }
    seats.raiseHuman();
}

void GameScene::update(float dt) {
    // The human's clock waits while a dialog or the amount entry covers the table.
    controls.holdTimer(zq::ZQBaseDialog::hasDialogOn(this) || stage::Stage::instance().isTextInputOpen());
    announcements.update(dt);
    if (notices.hasPending() && !announcements.isAnnouncing() && !isUnseen()) {
        showBoardMessage(notices.take(layout::NOTICE_LINES).c_str(), layout::NOTICE_STAY);
    }
    handLine.update();
    skipHand.update();
}

void GameScene::onTouchesBegan(const std::vector<stage::Touch>& touches) {
    stage::Layer::onTouchesBegan(touches);
    if (!touches.empty()) seatCard.tap(*this, seats.begin(), poker::TableSession::kHumanSeat, touches.front());
    announcements.skipWait();
}

void GameScene::setTouchEnabled(bool enabled) {
    stage::Layer::setTouchEnabled(enabled);
    // The pot panel opens on a tap too: under a dialog it must not take the dialog's taps.
    for (stage::ControlButton* button : {getBackButton(), getOptionsButton(), getHandsButton(), controls.callButton(),
                                         controls.checkButton(), controls.foldButton(), controls.raiseButton(),
                                         skipHand.button(), getChips.button(),
                                         static_cast<stage::ControlButton*>(getPotGui())}) {
        if (button) button->setTouchEnabled(enabled);
    }
}

void GameScene::keyBackClicked() {
    if (left) return;
    poker::DialogLeaveTable* dialog = poker::DialogLeaveTable::create(this);
    if (!dialog) return;
    dialog->setListener(this);
    dialog->show();
}

void GameScene::onEnter() {
    stage::Layer::onEnter();
    stage::KeyDispatcher::shared().addHandler(this, 0);
}

void GameScene::onExit() {
    stage::KeyDispatcher::shared().removeHandler(this);
    stage::Layer::onExit();
}

void GameScene::onEnterTransitionDidFinish() {
    stage::Layer::onEnterTransitionDidFinish();
    if (!session) return;
    session->setNoHumanMode(false);
    session->reloadHumanProfile();
    announcements.announceHeld();
}

void GameScene::pause() {
    tablePaused = true;
    if (session) session->pause();
    stage::Layer::pause();
    seats.pauseAll();
}

void GameScene::resume() {
    tablePaused = false;
    seats.resumeAll();
    controls.timerReleased();
    stage::Layer::resume();
    if (session) session->resume();
}

void GameScene::onDismiss(zq::ZQBaseDialog* dialog, int code) {
    if (dynamic_cast<poker::DialogGetFreeChips*>(dialog)) {
        if (code == 1) {
            session->refillHuman();
        } else {
            session->declineFreeChips();
        }
    } else if (dynamic_cast<poker::DialogLeaveTable*>(dialog)) {
        if (code == 1) leaveTable();
    } else if (isTableSettingsDialog(dialog)) {
        applySettingsDismissal();
    } else if (dynamic_cast<poker::DialogLevelUp*>(dialog)) {
        if (tablePaused) resume();
        if (!left) announcements.levelUpClosed();
    } else if (poker::MenuDialogs::kindOf(dialog) == poker::MenuDialog::Hands) {
        if (tablePaused) resume();
    }
    // A level-up that waited for this dialog to go comes now.
    if (!left) announcements.showHeldLevelUp();
}

// Leaving stops the old table before anything is saved, so nothing it had scheduled (a
// deal, a payout, a newcomer) can seat or pay anybody after the profiles are written.
void GameScene::leaveTable() {
    left = true;
    controls.close();
    // The session counts a move in progress as a fold, stores every profile and stops.
    session->leave();
    unscheduleUpdate();
    unscheduleAllCallbacks();
    stopAllActions();
    seats.stopAllActions();
    const SceneMaker& maker = menuSceneMaker();
    stage::Scene* menu = maker ? maker() : nullptr;
    if (menu) {
        stage::Stage::instance().replaceScene(stage::TransitionTileFade::create(
            layout::LEAVE_TRANSITION, menu, stage::TransitionTileFade::Direction::TowardsTopRight));
    } else {
        STAGE_LOG_ERROR_AT(kSource);
    }
    SFX::fadeInBg();
}

void GameScene::applySettingsDismissal() {
    if (tablePaused) resume();
    // The session reads the profile again; a reset of the statistics brings its chips
    // with the next deal.
    if (session) session->applySettings(handsPlayedAtSettings);
    seats.setTimerEnabled(!Settings::isNoTimer());
    handLine.readSettings();
}

void GameScene::onButtonClicked(stage::Node* sender, stage::ControlEvent) {
    if (left || !session) return;  // left or thrown away
    if (sender == getBackButton()) {
        SFX::playClick();
        keyBackClicked();
    } else if (sender == getOptionsButton()) {
        SFX::playClick();
        openSettingsDialog();
    } else if (sender == getHandsButton()) {
        SFX::playClick();
        openHandsDialog();
    } else {
        controls.press(sender);
    }
}

void GameScene::openSettingsDialog() {
    handsPlayedAtSettings = Settings::statsHandsPlayed();
    pause();
    // The table waits only for a dialog that is really there.
    if (!openTableSettingsDialog(this, this)) resume();
}

void GameScene::openHandsDialog() {
    pause();
    if (!poker::MenuDialogs::open(poker::MenuDialog::Hands, this, this)) resume();
}

// Both of the human's cards have appeared on the felt.
bool GameScene::humanCardsShown() const {
    const std::vector<poker::Card*>& hole = cards.holeCards(poker::TableSession::kHumanSeat);
    return hole.size() == 2 && hole[1]->getOpacity() == 255;
}

stage::BitmapLabel* GameScene::getKeyHint(const stage::ControlButton* button) const {
    return table_buttons::keyHint(button);
}

void GameScene::onNumberPickerValueChanged(poker::NumberPicker* sender, unsigned long long value) {
    controls.onPickerValue(sender, value);
}

void GameScene::onTimerDone() {
    if (left || !session) return;
    // The human's clock checks when it may, else folds; a computer seat's folds its answer.
    controls.logTimeOut();
    session->timerRanOut();
}

bool GameScene::onKeyPressed(stage::Key key) {
    if (left || !isTouchEnabled() || zq::ZQBaseDialog::hasDialogOn(this)) return false;
    return skipHand.onKey(key) || controls.onKey(key);
}

bool GameScene::onWheel(float steps) {
    if (left || zq::ZQBaseDialog::hasDialogOn(this)) return false;
    return controls.onWheel(steps);
}

void GameScene::newDeal() {
    if (left || !session) return;
    controls.disable();
    controls.close();
    getPotGui()->reset();
    showBoardMessage("");
    session->dealNextHand();
}

// Thrown away without leaving: nothing is stored, the opponents go back to the roster and
// the game stops (the session does both when it goes).
void GameScene::releaseAllPlayersId() {
    left = true;
    session.reset();
}
