#include "platform/gpg/AchievementManager.h"

#include "platform/gpg/StandInState.h"

namespace gpg {

void AchievementManager::Unlock(const std::string& achievementId) {
    std::lock_guard<std::mutex> lock(standIn().mutex);
    standIn().unlocked.push_back(achievementId);
}

void AchievementManager::ShowAllUI(ShowAllUICallback callback) {
    {
        // The inner scope releases the lock before the callback, which may itself call the SDK.
        std::lock_guard<std::mutex> lock(standIn().mutex);
        ++standIn().achievementScreens;
    }
    if (callback) callback(UIStatus::VALID);
}

}  // namespace gpg
