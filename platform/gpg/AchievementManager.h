#pragma once
// Achievements of one services object: unlocking and the screen of all achievements.
// Lives inside its GameServices and must not be used after it.

#include <functional>
#include <string>

#include "platform/gpg/Types.h"

namespace gpg {

class AchievementManager {
public:
    using ShowAllUICallback = std::function<void(UIStatus)>;

    AchievementManager() = default;
    AchievementManager(const AchievementManager&) = delete;
    AchievementManager& operator=(const AchievementManager&) = delete;

    void Unlock(const std::string& achievementId);
    void ShowAllUI(ShowAllUICallback callback);
};

}  // namespace gpg
