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
#include "stage/scene/Node.h"

namespace stage {
class Scene;
class SdlBackend;
}  // namespace stage

class GameScene;

namespace tableshots {

inline constexpr float kFrame = 1.0f / 60.0f;
inline constexpr long kSeed = 20240611;
// A point of the table where nothing takes touches.
inline constexpr stage::Vec2 kFelt{600.0f, 140.0f};

// The first child of `parent` that is a D, or null.
template <class D>
D* findDialog(stage::Node* parent) {
    for (stage::Node* child : parent->getChildren()) {
        if (auto* d = dynamic_cast<D*>(child)) return d;
    }
    return nullptr;
}

// The pictures in the order they are taken; each is <name>.png.
inline constexpr const char* SHOT_NAMES[] = {
    "table-seated", "table-seat-card", "table-seat-card-new", "table-dealt", "table-picker", "table-flop", "table-main-pot", "table-side-pot",
    "table-level-up", "table-free-chips", "table-get-chips",
    // The results as a player reads them (TableShooterResults.cpp).
    "result-pots-first", "result-pots-last", "result-split-pot", "result-split-side-pot", "result-split-three",
    "result-fold-win",
    "result-level-up-waits", "result-level-up", "result-time-up", "result-sits-down", "menu-bonus-flight",
    "menu-bonus-landed",
    // A full table with the longest names (shootWorstCase).
    "table-worst-arrival", "table-worst-river", "table-worst-showdown",
    // After a fold: the skip, and a skipped showdown with every hand shown (offerSkip).
    "table-skip", "table-show-all",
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
    // At a new table held at the human's turn: each kind of result as the session tells it.
    bool shootResults();
    // The menu collecting its bonus: mid-flight and as the chips land.
    bool shootMenuBonus();
    // A full table with the longest names, at its arrival, its river and its showdown.
    bool shootWorstCase();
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
