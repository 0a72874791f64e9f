/*
 * Wraps the logo layer in a scene of its own and supplies the way out of it. The shorter scene
 * overloads fill in the defaults and end in the longest one, which builds the layer through
 * create.
 */
#include "app/LogoScene.h"

#include "stage/scene/Stage.h"
#include "stage/scene/TransitionTileFade.h"

stage::Scene* LogoScene::scene(stage::Scene* next, const std::vector<std::string>& imagePaths) {
    return scene(next, imagePaths, kDefaultDelay, kDefaultLabelScale);
}

stage::Scene* LogoScene::scene(stage::Scene* next, const std::vector<std::string>& imagePaths, float delay) {
    return scene(next, imagePaths, delay, kDefaultLabelScale);
}

stage::Scene* LogoScene::scene(stage::Scene* next, const std::vector<std::string>& imagePaths, float delay,
                               float labelScale) {
    stage::Scene* scene = stage::Scene::create();
    LogoScene* layer = create(next, imagePaths, delay, labelScale);
    if (!scene || !layer) return nullptr;
    scene->addChild(layer);
    return scene;
}

LogoScene* LogoScene::create(stage::Scene* next, const std::vector<std::string>& imagePaths, float delay,
                             float labelScale) {
    stage::Ref<LogoScene> layer = stage::adopt(new LogoScene());
    // On failure the Ref releases the half-built layer when it goes out of scope.
    if (!layer->initWithScene(next, imagePaths, delay, labelScale)) return nullptr;
    return layer.autorelease();
}

void LogoScene::showMenuScene() {
    if (!nextScene_) return;
    // The member is emptied first, so a second call returns at the check above, while the local
    // reference keeps the next scene alive until the transition has been created with it.
    stage::Ref<stage::Scene> next = std::move(nextScene_);
    nextScene_ = nullptr;
    stage::Stage::instance().replaceScene(stage::TransitionTileFade::create(
        kTransitionSeconds, next.get(), stage::TransitionTileFade::Direction::TowardsBottomLeft));
}
