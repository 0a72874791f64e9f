/*
 * Runs the logo's animation and its image preloads side by side and leaves when both are done. The
 * action sequence ends in callback() and each preload in loadImageCallBack(); whichever comes last
 * finds delayOver_ set and loadedCount_ equal to imageCount_, and so reaches showMenuScene().
 * setNextScene() can raise the total in between and repeats the test itself, since the waiting may
 * already be over.
 */
#include "app/BaseLogoScene.h"

#include "stage/actions/Actions.h"
#include "stage/base/Log.h"
#include "stage/render/TextureCache.h"
#include "stage/scene/Stage.h"
#include "stage/services/Notifications.h"

namespace {

constexpr stage::Color4B kWhite{255, 255, 255, 255};

}  // namespace

// The orientation observer captures this, and a logo destroyed before it leaves still has it
// registered.
BaseLogoScene::~BaseLogoScene() { stage::Notifications::shared().removeAllObservers(this); }

bool BaseLogoScene::initWithScene(stage::Scene* nextScene, const std::vector<std::string>& imagePaths, float delay,
                                  float labelScale) {
    if (!initWithColor(kWhite)) return false;
    nextScene_ = nextScene;
    imagePaths_ = imagePaths;
    stage::Notifications::shared().addObserver(this, kOrientationChanged,
                                               [this](stage::RefCounted* object) { onOrientationChange(object); });

    labelSprite_ = stage::Sprite::create(kLabelImage);
    studiosSprite_ = stage::Sprite::create(kStudiosImage);
    bottomSprite_ = stage::Sprite::create(kBottomImage);
    if (!labelSprite_ || !studiosSprite_ || !bottomSprite_) return false;

    onOrientationChange(nullptr);
    labelSprite_->setOpacity(0);
    loadedCount_ = 0;
    imageCount_ = static_cast<int>(imagePaths_.size());
    delayOver_ = false;

    // The preloads start at 0.5 s, the slide ends at 1.0 s and callback() runs `delay` seconds
    // after that: at 2.5 s for a delay of 1.5.
    studiosSprite_->runAction(stage::Sequence::create(
        {stage::DelayTime::create(kSlideDelay), stage::CallFunc::create([this] { loadTextures(); }),
         stage::EaseExponentialOut::create(stage::MoveTo::create(kSlideSeconds, kStudiosEnd)),
         stage::DelayTime::create(delay), stage::CallFunc::create([this] { callback(); })}));
    labelSprite_->runAction(stage::FadeIn::create(kFadeInSeconds));

    addChild(labelSprite_);
    labelSprite_->addChild(studiosSprite_);
    labelSprite_->setScaleX(labelScale);
    labelSprite_->setScaleY(labelScale);
    addChild(bottomSprite_);
    return true;
}

void BaseLogoScene::onOrientationChange(stage::RefCounted*) {
    stage::Stage& stage = stage::Stage::instance();
    const stage::Size win = stage.getWinSize();
    const bool landscape = win.width > win.height;
    setContentSize(stage.getDesignSize());
    labelSprite_->setPosition(win.width * 0.5f,
                              win.height * (landscape ? kLabelHeightLandscape : kLabelHeightPortrait));
    // Undoes the stretch of the exact fit, so the label keeps its proportions.
    labelSprite_->setScaleX(stage.getScaleY() / stage.getScaleX());
    studiosSprite_->setAnchorPoint(stage::Vec2(0.0f, 0.0f));
    studiosSprite_->setPosition(win.width, 1.0f);
    bottomSprite_->setPosition(win.width * 0.5f, 0.0f);
    bottomSprite_->setAnchorPoint(landscape ? stage::Vec2(0.5f, 0.2f) : stage::Vec2(0.5f, 0.0f));
}

void BaseLogoScene::loadTextures() {
    // From here on setNextScene() must request its own pictures; those it appended earlier are
    // picked up by this loop.
    preloading_ = true;
    for (const std::string& path : imagePaths_) preload(path);
}

void BaseLogoScene::preload(const std::string& path) {
    stage::TextureCache::shared().addImageAsync(
        path, this, [this, path](stage::Texture* texture) { loadImageCallBack(texture, path); });
}

void BaseLogoScene::setNextScene(stage::Scene* nextScene, const std::vector<std::string>& imagePaths) {
    nextScene_ = nextScene;
    imagePaths_.insert(imagePaths_.end(), imagePaths.begin(), imagePaths.end());
    // The total rises before the new requests go out, so that no completion matches the old one:
    // with 3 of 3 loaded and 2 added, 3 no longer equals 5 and the logo waits.
    imageCount_ = static_cast<int>(imagePaths_.size());
    if (preloading_) {
        for (const std::string& path : imagePaths) preload(path);
    }
    // With no pictures outstanding this leaves at once; otherwise callback() returns early and the
    // last completion leaves.
    if (delayOver_) callback();
}

void BaseLogoScene::loadImageCallBack(stage::Texture* texture, const std::string& path) {
    // A failed preload still counts, or the logo would never leave.
    if (!texture) stage::log("logo: preloading %s failed", path.c_str());
    ++loadedCount_;
    if (loadedCount_ == imageCount_ && delayOver_) callback();
}

void BaseLogoScene::callback() {
    // Set before the test, so that a preload finishing later sees the waiting is over and leaves.
    delayOver_ = true;
    if (loadedCount_ != imageCount_) return;
    stage::Notifications::shared().removeObserver(this, kOrientationChanged);
    showMenuScene();
}
