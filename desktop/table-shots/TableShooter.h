#pragma once
// Drives a real table through one hand on an off-screen SDL backend, frame by frame, and
// saves a picture at each moment named in SHOT_NAMES. Computer turns run on the calling
// thread while it lives; the random sequence is seeded when a table is built.

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/BaseThread.h"
#include "stage/base/Geometry.h"
#include "stage/base/Ref.h"

namespace stage {
class Scene;
class SdlBackend;
}  // namespace stage

class GameScene;

namespace tableshots {

// The pictures in the order they are taken; each is <name>.png.
inline constexpr const char* SHOT_NAMES[] = {
    "table-seated", "table-seat-card", "table-seat-card-new", "table-dealt", "table-picker", "table-flop", "table-main-pot", "table-side-pot",
    "table-level-up", "table-free-chips", "table-get-chips", "table-skip", "table-show-all",
};

class TableShooter {
public:
    explicit TableShooter(std::filesystem::path folder);
    ~TableShooter();
    TableShooter(const TableShooter&) = delete;
    TableShooter& operator=(const TableShooter&) = delete;

    // Takes every picture; false (with a line on stderr) when one could not be taken.
    bool shootAll();

private:
    bool playHand();
    bool shootSeatCards();
    bool offerFreeChips();
    bool offerSkip();
    bool arrive();
    bool runUntil(const std::function<bool()>& done, float seconds);
    void run(float seconds);
    bool shoot(const char* name);
    void leaveTable();
    void tapAt(stage::Vec2 designPoint);

    std::filesystem::path folder_;
    std::unique_ptr<stage::SdlBackend> backend_;
    stage::Scene* scene_ = nullptr;
    stage::Ref<GameScene> table_;
    poker::BaseThread::Launcher previousLauncher_;
};

}  // namespace tableshots
