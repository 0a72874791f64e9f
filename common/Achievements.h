#pragma once
// Achievements on the current game services: unlock (always completely) and the screen
// of all achievements. Stateless; before the services exist the calls do nothing.

#include <string>

namespace zq {

class Achievements {
public:
    // `progress` is not used: the achievement is unlocked whole.
    void unlock(const std::string& id, float progress);
    void showUI();
    bool isAvailable() const { return true; }
};

}  // namespace zq
