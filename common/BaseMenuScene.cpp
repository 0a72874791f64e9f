/*
 * Ties the host's shelf to the menu's time on screen: it is shown once the enter transition has
 * finished, unless a dialog is open, and hidden when the menu leaves. settled_ is true between
 * those two points. With the shelf disabled the host is told nothing, and the back key exits the
 * game either way.
 */
#include "common/BaseMenuScene.h"

#include "common/ZQBaseDialog.h"
#include "common/ZQServerHelper.h"
#include "stage/scene/Scene.h"

namespace zq {

BaseMenuScene* BaseMenuScene::create() {
    stage::Ref<BaseMenuScene> layer = stage::adopt(new BaseMenuScene());
    if (!layer->init()) return nullptr;
    return layer.autorelease();
}

stage::Scene* BaseMenuScene::scene() {
    stage::Scene* scene = stage::Scene::create();
    BaseMenuScene* layer = create();
    if (!scene || !layer) return nullptr;
    scene->addChild(layer);
    return scene;
}

bool BaseMenuScene::init() {
    if (!Layer::init()) return false;
    setBackKeyEnabled(true);
    return true;
}

void BaseMenuScene::keyBackClicked() { ZQServerHelper::exitGame(); }

void BaseMenuScene::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    settled_ = true;
    if (!shelfEnabled_) return;
    ZQServerHelper::setShelfOpenOnStart(shelfOpenOnStart_);
    ZQServerHelper::setMenuSceneOpened(true);
    if (!ZQBaseDialog::hasDialogOn(this)) ZQServerHelper::showShelf();
}

void BaseMenuScene::onExitTransitionDidStart() {
    // Cleared first: dialogs leaving with the menu must not bring the shelf back.
    settled_ = false;
    Layer::onExitTransitionDidStart();
    tellHostLeaving();
}

void BaseMenuScene::onExit() {
    settled_ = false;
    Layer::onExit();
    tellHostLeaving();
}

// Both exit hooks call this, so a menu removed without an exit transition still hides the shelf.
void BaseMenuScene::tellHostLeaving() {
    if (!shelfEnabled_) return;
    ZQServerHelper::setMenuSceneOpened(false);
    ZQServerHelper::hideShelf();
}

}  // namespace zq
