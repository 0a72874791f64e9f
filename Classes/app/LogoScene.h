#pragma once
// The game's logo (see BaseLogoScene): it leaves for the next scene through a 0.5 s tile
// fade towards the bottom-left, and only once.
//
// Main thread only.

#include <string>
#include <vector>

#include "app/BaseLogoScene.h"

class LogoScene : public BaseLogoScene {
public:
    static constexpr float kDefaultDelay = 1.5f;
    static constexpr float kDefaultLabelScale = 1.0f;
    static constexpr float kTransitionSeconds = 0.5f;

    // A scene holding a new logo layer, or null. `imagePaths` is copied.
    static stage::Scene* scene(stage::Scene* next, const std::vector<std::string>& imagePaths);
    static stage::Scene* scene(stage::Scene* next, const std::vector<std::string>& imagePaths, float delay);
    static stage::Scene* scene(stage::Scene* next, const std::vector<std::string>& imagePaths, float delay,
                               float labelScale);
    // Null when the logo's images cannot be loaded.
    static LogoScene* create(stage::Scene* next, const std::vector<std::string>& imagePaths, float delay,
                             float labelScale);

    void showMenuScene() override;

protected:
    LogoScene() = default;
};
