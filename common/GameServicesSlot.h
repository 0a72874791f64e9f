#pragma once
// The process's game-services object (null until the game activity is first created).
// Shared ownership: a wrapper call or a pending leaderboard callback holds the object it
// started with, so re-creating the activity never frees the services under either. The
// old object goes when its last holder lets go, after the new one is installed.
// Thread-safe.

#include <memory>

namespace gpg {
class GameServices;
}

namespace zq {

class GameServicesSlot {
public:
    GameServicesSlot() = delete;

    // Installs `services` in place of the current object, which is dropped afterwards.
    static void install(std::unique_ptr<gpg::GameServices> services);
    // Drops the current object (tests: back to the state before any activity).
    static void clear();
    // The current object, or null.
    static std::shared_ptr<gpg::GameServices> current();
};

}  // namespace zq
