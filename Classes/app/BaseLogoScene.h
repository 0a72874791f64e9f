#pragma once
// The logo shown before the menu: on white, the label fades in, the studio's name slides
// in from the right beneath it and a strip stands at the bottom; meanwhile the images
// handed over are preloaded. When the waiting time is over and every preload has
// finished, the logo leaves for the next scene (showMenuScene, the subclass's), once.
//
// Ownership: the logo holds a reference on the next scene until it leaves for it.
//
// The next scene and the pictures to wait for may also come after the logo has started
// (setNextScene): the application builds its menu behind the logo's first frame. Until
// then the logo has nothing to leave for and stays when its waiting ends.
//
// Where it departs from what a reader may assume: a preload that fails (a missing or
// broken image) is logged and counted as finished, so the logo always leaves.
//
// Main thread only; preload completions arrive on the main loop.

#include <string>
#include <vector>

#include "assets/AssetNames.h"
#include "stage/base/Ref.h"
#include "stage/scene/ColorLayer.h"
#include "stage/scene/Scene.h"
#include "stage/scene/Sprite.h"

namespace stage {
class Texture;
}

class BaseLogoScene : public stage::ColorLayer {
public:
    static constexpr const char* kOrientationChanged = "event_orientation_changed";
    static constexpr const char* kLabelImage = assets::LOGO.label;
    static constexpr const char* kStudiosImage = assets::LOGO.studios;
    static constexpr const char* kBottomImage = assets::LOGO.bottom;
    // The animation: the label fades in; after kSlideDelay the preloads start and the
    // studio's name slides to kStudiosEnd (in the label's space) in kSlideSeconds.
    static constexpr float kFadeInSeconds = 0.5f;
    static constexpr float kSlideDelay = 0.5f;
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr stage::Vec2 kStudiosEnd{87.0f, 1.0f};
    // Label height as a share of the window's, landscape and portrait.
    static constexpr float kLabelHeightLandscape = 0.64f;
    static constexpr float kLabelHeightPortrait = 0.54f;

    virtual bool initWithScene(stage::Scene* nextScene, const std::vector<std::string>& imagePaths, float delay,
                               float labelScale);
    // The waiting time is over, or the last preload finished after it.
    virtual void callback();
    // Hands over the scene to leave for (held) and more pictures to preload, for a logo
    // made without them. Pictures handed over once the preloads have begun are loaded at
    // once; when the waiting is over already, the logo leaves as soon as they are in.
    void setNextScene(stage::Scene* nextScene, const std::vector<std::string>& imagePaths);
    virtual void showMenuScene() = 0;

    void loadTextures();
    void loadImageCallBack(stage::Texture* texture, const std::string& path);
    void onOrientationChange(stage::RefCounted* object);

    int getLoadedCount() const { return loadedCount_; }
    int getImageCount() const { return imageCount_; }
    bool isDelayOver() const { return delayOver_; }
    stage::Scene* getNextScene() const { return nextScene_.get(); }
    stage::Sprite* getLabelSprite() const { return labelSprite_; }
    stage::Sprite* getStudiosSprite() const { return studiosSprite_; }
    stage::Sprite* getBottomSprite() const { return bottomSprite_; }

protected:
    BaseLogoScene() = default;
    ~BaseLogoScene() override;

    stage::Ref<stage::Scene> nextScene_;

private:
    void preload(const std::string& path);

    std::vector<std::string> imagePaths_;
    int loadedCount_ = 0;
    int imageCount_ = 0;
    bool delayOver_ = false;
    bool preloading_ = false;  // loadTextures has run
    stage::Sprite* labelSprite_ = nullptr;  // children, held by the scene graph
    stage::Sprite* studiosSprite_ = nullptr;
    stage::Sprite* bottomSprite_ = nullptr;
};
