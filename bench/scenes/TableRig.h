#pragma once
// A table of the game played frame by frame for the benchmarks, on the generated assets
// beside the build, with a fresh store and silent audio: built off screen (its first hand
// plays unseen, as the menu prepares it), brought on screen, then played hand after hand
// with the human seat answering by keys (check when it costs nothing, call every tenth
// hand, fold otherwise), a level-up celebration closed and free chips taken as a player
// would. Each frame's main-thread CPU time (the calling thread's own clock, so that other
// programs on the machine do not count) is taken around the backend's step, with what
// happened in it (a deal, a street, a showdown, a newcomer, textures loaded, pictures
// decoded on the main thread, draw calls) so that the slowest frame can be explained.

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <typeinfo>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <sys/resource.h>
#include <time.h>

#include "assets/AssetNames.h"
#include "common/ZQBaseDialog.h"
#include "dialogs/DialogGetFreeChips.h"
#include "dialogs/DialogLevelUp.h"
#include "engine/BaseThread.h"
#include "engine/Game.h"
#include "engine/GameGlobals.h"
#include "sound/SFX.h"
#include "engine/Player.h"
#include "engine/TurnClock.h"
#include "profile/GameStore.h"
#include "profile/Random48.h"
#include "scenes/GameScene.h"
#include "stage/base/FileUtils.h"
#include "stage/base/Scheduler.h"
#include "stage/headless/HeadlessAudioBackend.h"
#include "stage/headless/ScopedDataDir.h"
#include "stage/input/KeyDispatcher.h"
#include "stage/render/TextureCache.h"
#include "stage/scene/Scene.h"
#include "stage/scene/Stage.h"
#include "stage/ui/ControlButton.h"
#include "stage/services/Audio.h"

namespace benchtable {

constexpr float kFrame = 1.0f / 60.0f;
constexpr long kSeed = 20240611;
constexpr float kArrivalSeconds = 120.0f;  // the unseen first hand ends well within it
constexpr int kCallEveryNthHand = 10;
const stage::Vec2 kEmptyFelt{600.0f, 140.0f};  // a point of the table where nothing takes touches

// The generated assets beside the build (build/assets), or empty.
inline std::string assetDir() {
    namespace fs = std::filesystem;
    const fs::path assets = fs::canonical("/proc/self/exe").parent_path().parent_path() / "assets";
    return fs::exists(assets / "manifest.txt") ? assets.string() : std::string();
}

// The calling thread's CPU time in milliseconds.
inline double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Page faults the calling thread has taken (minor ones: memory touched for the first time).
inline long threadPageFaults() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

// What one frame did, for the slowest frames.
struct FrameNote {
    double ms = 0.0;  // main-thread CPU
    int hand = 0;
    bool deal = false, street = false, showdown = false, newcomer = false;
    bool turn = false;  // the seat to act changed (a turn was answered)
    std::size_t texturesLoaded = 0;
    std::size_t decodes = 0;  // pictures decoded on the main thread
    long pageFaults = 0;
    std::string loadedPaths;  // the assets whose textures this frame loaded
    std::string describe() const {
        std::string out;
        auto add = [&](bool on, const char* what) {
            if (!on) return;
            if (!out.empty()) out += '+';
            out += what;
        };
        add(deal, "deal");
        add(street, "street");
        add(showdown, "showdown");
        add(turn, "turn");
        add(newcomer, "newcomer");
        add(texturesLoaded > 0, "texture-load");
        add(decodes > 0, "decode");
        if (out.empty()) out = "plain";
        if (decodes > 0) out += " " + std::to_string(decodes) + " decoded";
        if (pageFaults > 0) out += ", " + std::to_string(pageFaults) + " page faults";
        return loadedPaths.empty() ? out : out + " (" + loadedPaths + ")";
    }
};

// Mean and percentiles of a run's frame times, and the notes of the slowest frames.
struct FrameStats {
    std::vector<FrameNote> frames;
    double mean() const {
        double sum = 0.0;
        for (const FrameNote& f : frames) sum += f.ms;
        return frames.empty() ? 0.0 : sum / static_cast<double>(frames.size());
    }
    double percentile(double p) const {
        if (frames.empty()) return 0.0;
        std::vector<double> ms;
        for (const FrameNote& f : frames) ms.push_back(f.ms);
        std::sort(ms.begin(), ms.end());
        return ms[std::min(ms.size() - 1, static_cast<std::size_t>(p * static_cast<double>(ms.size())))];
    }
    std::size_t countOver(double ms) const {
        return static_cast<std::size_t>(
            std::count_if(frames.begin(), frames.end(), [ms](const FrameNote& f) { return f.ms > ms; }));
    }
    std::size_t decodes() const {
        std::size_t n = 0;
        for (const FrameNote& f : frames) n += f.decodes;
        return n;
    }
    std::vector<FrameNote> slowest(std::size_t n) const {
        std::vector<FrameNote> sorted = frames;
        std::sort(sorted.begin(), sorted.end(), [](const FrameNote& a, const FrameNote& b) { return a.ms > b.ms; });
        sorted.resize(std::min(n, sorted.size()));
        return sorted;
    }
};

// The middle of `values` (0 when empty).
inline double median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

// Store, audio and asset root for a benchmark's life; the stage is reset on both ends.
// With `atlases`, pictures the generator packed are drawn from their atlases, as in the game.
class GameWorld {
public:
    explicit GameWorld(bool atlases = true) {
        poker::NO_HUMAN_MODE = false;
        SFX::setTableSilent(false);
        stage::Stage::instance().reset();
        stage::Audio::shared().setBackend(std::make_unique<stage::HeadlessAudioBackend>());
        stage::FileUtils::setAssetRoot(assetDir());
        stage::TextureCache::shared().setAtlasIndex(atlases ? assets::ATLAS.index : "");
        poker::seedRandom48(kSeed);
    }
    ~GameWorld() {
        stage::TextureCache::shared().setAtlasIndex("");
        stage::Stage::instance().reset();
        stage::Audio::shared().setBackend(nullptr);
        stage::FileUtils::setAssetRoot("");
        poker::NO_HUMAN_MODE = false;
        SFX::setTableSilent(false);
    }
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

private:
    stage::ScopedDataDir dataDir_{poker::GameStore::kAppName};
};

// Plays a table on screen; `step` runs one frame of whichever backend is attached.
class TablePlayer {
public:
    using Step = std::function<void(float)>;
    using Tap = std::function<void(stage::Vec2)>;
    // Called before each frame, outside the timing (e.g. to wait for seat threads).
    using Pace = std::function<void(poker::Game*)>;

    // `tap` may be empty (a backend without injected touches): celebrations then stay up.
    TablePlayer(GameScene* table, Step step, Tap tap) : table_(table), step_(std::move(step)), tap_(std::move(tap)) {
        newlyLoaded();  // what the table loaded when it was built is not news
    }

    // One frame: the human's answer if it is the human's turn, then the step, timed.
    FrameNote frame() {
        actForHuman();
        poker::Game* game = table_->getGame();
        if (pace_) pace_(game);
        const poker::Player* dealer = game->dealer;
        const poker::Player* current = game->current;
        const poker::GameState state = game->state;
        const std::size_t seats = game->players.size();
        const std::size_t textures = stage::TextureCache::shared().size();
        const bool winnersBefore = winnersShown();
        const std::size_t decodes = stage::TextureCache::shared().mainThreadDecodeCount();
        const long faults = threadPageFaults();
        const double start = threadCpuMs();
        step_(kFrame);
        FrameNote note;
        note.ms = threadCpuMs() - start;
        note.pageFaults = threadPageFaults() - faults;
        note.decodes = stage::TextureCache::shared().mainThreadDecodeCount() - decodes;
        game = table_->getGame();
        note.deal = game->dealer != dealer;
        note.turn = game->current != current;
        if (note.deal) ++hands_;
        note.hand = hands_;
        note.street = game->state != state;
        note.newcomer = game->players.size() > seats;
        note.showdown = !winnersBefore && winnersShown();
        const std::size_t after = stage::TextureCache::shared().size();
        note.texturesLoaded = after > textures ? after - textures : 0;
        if (note.texturesLoaded > 0) note.loadedPaths = newlyLoaded();
        return note;
    }
    void setPace(Pace pace) { pace_ = std::move(pace); }
    int hands() const { return hands_; }
    int blockedFrames() const { return blocked_; }
    // Frames each kind of dialog was up over the table, by type name.
    const std::map<std::string, int>& blockers() const { return blockers_; }

private:
    // The pictures of the asset list now in the texture cache that were not before.
    std::string newlyLoaded() {
        if (assets_.empty()) {
            std::ifstream manifest(assetDir() + "/manifest.txt");
            for (std::string line; std::getline(manifest, line);) {
                if (line.size() > 4 && line.compare(line.size() - 4, 4, ".png") == 0) assets_.push_back(line);
            }
        }
        std::string out;
        for (const std::string& path : assets_) {
            if (!stage::TextureCache::shared().getTexture(path) || !seen_.insert(path).second) continue;
            if (!out.empty()) out += ' ';
            out += path;
        }
        return out;
    }
    bool winnersShown() const { return !table_->getPendingWinners().empty(); }
    void actForHuman() {
        if (zq::ZQBaseDialog::hasDialogOn(table_)) {
            ++blocked_;
            for (stage::Node* child : table_->getChildren()) {
                if (auto* dialog = dynamic_cast<zq::ZQBaseDialog*>(child)) ++blockers_[typeid(*dialog).name()];
                auto* levelUp = dynamic_cast<poker::DialogLevelUp*>(child);
                if (levelUp && levelUp->isListening() && !levelUp->isDismissing()) tapEmptyFelt();
                // A player out of chips takes the free ones.
                auto* freeChips = dynamic_cast<poker::DialogGetFreeChips*>(child);
                if (freeChips && !freeChips->isDismissing() && freeChips->getYesButton())
                    freeChips->onButtonClicked(freeChips->getYesButton(), stage::ControlEvent::TouchUpInside);
            }
            return;
        }
        if (!table_->isHumanTurn()) return;
        const stage::ControlButton* check = table_->getCheckButton();
        const bool free = check && check->isEnabled() && check->isShownOnScreen();
        const stage::Key key = stage::keyForLetter(free || hands_ % kCallEveryNthHand == 0 ? 'c' : 'f');
        if (!table_->onKeyPressed(key)) table_->onKeyPressed(stage::keyForLetter('f'));
    }
    void tapEmptyFelt() {
        if (tap_) tap_(kEmptyFelt);
    }

    GameScene* table_;
    Step step_;
    Tap tap_;
    Pace pace_;
    int hands_ = 0;
    int blocked_ = 0;
    std::map<std::string, int> blockers_;
    std::vector<std::string> assets_;
    std::set<std::string> seen_;
};

}  // namespace benchtable

namespace benchtable {

// A computer seat's think time that never waits: a seat thread answers as soon as it has
// decided, so a run of hands takes its frames, not minutes of wall clock.
class NoWaitClock : public poker::TurnClock {
public:
    long long nowSeconds() override { return 0; }
    void sleepSeconds(long long) override {}
};

// Where computer turns are decided while it lives: on the calling thread (inside the
// frame that asks) or on the seats' own threads with no think-time wait.
class TurnMode {
public:
    explicit TurnMode(bool onCallingThread)
        : previous_(poker::BaseThread::launcher()), onCallingThread_(onCallingThread) {
        poker::BaseThread::setLauncher(onCallingThread ? &poker::BaseThread::noThread : nullptr);
    }
    ~TurnMode() { poker::BaseThread::setLauncher(previous_); }
    TurnMode(const TurnMode&) = delete;
    TurnMode& operator=(const TurnMode&) = delete;

    // Gives every computer seat the no-wait clock; seats get theirs between hands, before
    // their first turn, so no seat thread reads the pointer while it changes.
    void noWait(poker::Game* game) {
        for (poker::Player* p : game->players) {
            if (p->type == poker::COMPUTER && p->clock != &clock_ && game->current != p) p->clock = &clock_;
        }
    }

    // With seat threads, a frame while a computer seat is thinking keeps to the wall clock
    // (1/60 s after the previous one), as a display's frames would, so the thinking spans
    // the frames it would on a phone; every other stretch runs as fast as it can.
    void pace(poker::Game* game) {
        using Clock = std::chrono::steady_clock;
        if (!onCallingThread_ && game->current && game->current->type == poker::COMPUTER && seatThinking()) {
            const Clock::time_point due = lastFrame_ + std::chrono::microseconds(static_cast<long>(kFrame * 1e6f));
            std::this_thread::sleep_until(due);
        }
        lastFrame_ = Clock::now();
        // A seat thread just launched has not taken the lock yet: let it.
        if (!onCallingThread_) std::this_thread::yield();
    }

private:
    // A seat holds the engine's lock while it thinks and queues its answer under it.
    static bool seatThinking() {
        std::unique_lock<std::mutex> lock(poker::g_mutex, std::try_to_lock);
        return !lock.owns_lock();
    }

    poker::BaseThread::Launcher previous_;
    bool onCallingThread_;
    NoWaitClock clock_;
    std::chrono::steady_clock::time_point lastFrame_;
};

// Builds a table as the menu does (first hand unseen), lets that hand end and the table's
// preloaded pictures arrive (the menu shows for seconds before the player can sit down,
// the logo alone for three), and puts the table on `scene`. Null when it cannot be built
// or the hand does not end. `unseen`, if given, gets the main-thread CPU of those frames.
inline stage::Ref<GameScene> arriveAt(stage::Scene* scene, const TablePlayer::Step& step, TurnMode& turns,
                                      std::vector<double>* unseen = nullptr) {
    GameScene::setMenuSceneMaker([] { return stage::Scene::create(); });
    stage::Ref<GameScene> table = GameScene::create();
    if (!table) return nullptr;
    stage::TextureCache& cache = stage::TextureCache::shared();
    auto arrived = [&] { return !table->getPendingWinners().empty() && cache.preloadingCount() == 0; };
    for (int i = 0; i < static_cast<int>(kArrivalSeconds / kFrame) && !arrived(); ++i) {
        turns.noWait(table->getGame());
        turns.pace(table->getGame());
        const double start = threadCpuMs();
        step(kFrame);
        if (unseen) unseen->push_back(threadCpuMs() - start);
        // The frames run faster than the wall clock: give the decoders a moment.
        if (cache.preloadingCount() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!arrived()) return nullptr;
    scene->addChild(table.get());
    step(kFrame);
    return table;
}

// Lets a table go as leaving would, and runs the frames that free its game.
inline void leave(stage::Ref<GameScene>& table, const TablePlayer::Step& step) {
    if (!table) return;
    table->releaseAllPlayersId();
    table->removeFromParent();
    table = nullptr;
    for (int i = 0; i < 3; ++i) step(kFrame);
    GameScene::setMenuSceneMaker(nullptr);
}

}  // namespace benchtable
