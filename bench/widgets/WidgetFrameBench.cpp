// One frame of the table's widgets drawn off-screen with SDL's software renderer: nine
// seat widgets (one on its turn, one folded), the pot panel open with two side pots, 23
// cards (two for each of nine seats and five on the board), some of them flipping all the
// time, and the bet picker open at the right edge, on the generated assets. The argument
// is the number of cards kept flipping.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "stage/base/FileUtils.h"
#include "stage/scene/Scene.h"
#include "stage/scene/Sprite.h"
#include "stage/scene/Stage.h"
#include "stage/sdl/SdlBackend.h"
#include "widgets/Card.h"
#include "widgets/NumberPicker.h"
#include "widgets/PlayerGui.h"
#include "widgets/PotGui.h"

namespace {

namespace fs = std::filesystem;
using stage::Vec2;

constexpr int kDesignWidth = 1024, kDesignHeight = 600;
constexpr float kFrame = 1.0f / 60.0f;

// Positions are in the 1024 by 600 design space, with the centre at half of each.
struct BenchTable {
    const char* background = "game/bg.png";
    int seats = 9;
    float seatRadiusX = 380.0f, seatRadiusY = 200.0f;
    Vec2 centre{512.0f, 300.0f};
    float holeCardGap = 22.0f;
    float boardX0 = 380.0f, boardStep = 66.0f, boardY = 300.0f;
    int boardCards = 5;
    // With the picker's anchor at its right edge, x = 1030 puts that edge 6 units past the design
    // width.
    Vec2 pickerAt{1030.0f, 0.0f};
    Vec2 potAt{512.0f, 5.0f};
    unsigned long long pots[3] = {4500, 1200, 800};
};
constexpr BenchTable TABLE;

// Returns the cards in the order they were made, the seats' pairs first and then the board, so a
// caller flipping the first n starts with seat 0. The pointers are borrowed: the cards live as
// children of the scene. A widget that can't be created is left out, so there may be fewer cards
// than planned.
std::vector<poker::Card*> buildTable(stage::Scene* scene) {
    if (stage::Sprite* bg = stage::Sprite::create(TABLE.background)) {
        bg->setPosition(TABLE.centre);
        scene->addChild(bg);
    }
    std::vector<poker::Card*> cards;
    auto add = [&](Vec2 at, float scale) {
        // The number comes from the cards made so far: 0, 2, 4 up to 44 for the 23rd, all
        // different; the remainder would only start repeating them at the 27th.
        poker::Card* card = poker::Card::create(static_cast<int>(cards.size()) * 2 % 52, 0, 1);
        if (!card) return;
        card->setPosition(at);
        card->setScale(scale);
        scene->addChild(card, 1);
        cards.push_back(card);
    };
    for (int s = 0; s < TABLE.seats; ++s) {
        // Seats are spread evenly round an ellipse from angle 0: seat 0 is at (512, 100), and seat
        // 1, 40 degrees on, at about (756, 147).
        const float a = 6.2831853f * s / TABLE.seats;
        const Vec2 seat(TABLE.centre.x + TABLE.seatRadiusX * std::sin(a), TABLE.centre.y - TABLE.seatRadiusY * std::cos(a));
        add(seat, 0.6f);
        add(seat + Vec2(TABLE.holeCardGap, 0.0f), 0.6f);
    }
    // Five cards at x = 380, 446, 512, 578 and 644, so the middle one sits on the table's centre.
    for (int i = 0; i < TABLE.boardCards; ++i) add(Vec2(TABLE.boardX0 + TABLE.boardStep * i, TABLE.boardY), 1.0f);
    for (int s = 0; s < TABLE.seats; ++s) {
        poker::PlayerGui* seat = poker::PlayerGui::create(s, s + 1);
        if (!seat) continue;
        // The same angle as the seat's cards but 60 units further out on both radii, so seat 0's
        // widget is at (512, 40).
        const float a = 6.2831853f * s / TABLE.seats;
        seat->setPosition(Vec2(TABLE.centre.x + (TABLE.seatRadiusX + 60) * std::sin(a),
                               TABLE.centre.y - (TABLE.seatRadiusY + 60) * std::cos(a)));
        seat->setName("Seat " + std::to_string(s));
        // Grows with the square of the seat's place, from 1000 at seat 0 to 81000 at seat 8, so
        // the amounts differ in length.
        seat->setCash(1000ull * (s + 1) * (s + 1));
        if (s == 3) seat->setState(poker::PLAYER_OUT);
        scene->addChild(seat, 0);
    }
    if (poker::PotGui* pot = poker::PotGui::create()) {
        pot->setAnchorPoint(Vec2(0.5f, 0.0f));
        pot->setPosition(TABLE.potAt);
        // Copied through iterators because the array's unsigned long long need not be the same
        // type as std::uint64_t.
        pot->updatePots(std::vector<std::uint64_t>(std::begin(TABLE.pots), std::end(TABLE.pots)));
        pot->expand();
        scene->addChild(pot, 1);
    }
    if (poker::NumberPicker* picker = poker::NumberPicker::create()) {
        picker->setAnchorPoint(Vec2(1.0f, 0.0f));
        picker->setPosition(TABLE.pickerAt);
        picker->setMinValue(100);
        picker->setMaxValue(25000);
        picker->setValue(2400);
        scene->addChild(picker, 2);
    }
    return cards;
}

void BM_TableWidgetsSoftwareFrame(benchmark::State& state) {
    // Goes up two levels from the running program: a binary at build/bench/x looks in
    // build/assets.
    const fs::path assets = fs::canonical("/proc/self/exe").parent_path().parent_path() / "assets";
    if (!fs::exists(assets / "manifest.txt")) {
        state.SkipWithError("no generated assets beside the build (the 'assets' target)");
        return;
    }
    // Set before any widget is made, since buildTable creates the background from a path relative
    // to this root.
    stage::FileUtils::setAssetRoot(assets.string());
    stage::Stage& stage = stage::Stage::instance();
    stage.reset();
    auto backend = stage::SdlBackend::createOffscreen(kDesignWidth, kDesignHeight);
    if (!backend) {
        state.SkipWithError("no software renderer");
        return;
    }
    // The scene and the card pointers are plain pointers, good only until stage.reset() below lets
    // the scene go.
    stage::Scene* scene = stage::Scene::create();
    stage.runWithScene(scene);
    const std::vector<poker::Card*> cards = buildTable(scene);
    // Capped at the cards really made, so the loop below can't index past the end.
    const std::size_t flipping = std::min<std::size_t>(static_cast<std::size_t>(state.range(0)), cards.size());
    // One untimed frame first, so that the work of the first draw stays out of the measurement.
    backend->step(kFrame);
    for (auto _ : state) {
        for (std::size_t i = 0; i < flipping; ++i) {
            // A card gets a new flip only when its last one has ended, so flips never pile up on
            // it.
            if (cards[i]->getNumberOfRunningActions() == 0) cards[i]->rotate();
        }
        backend->step(kFrame);
    }
    state.counters["cards"] = static_cast<double>(cards.size());
    // Counts the scene's own children: 35 with everything made, being the background, 23 cards, 9
    // seats, the pot panel and the picker.
    state.counters["nodes"] = static_cast<double>(scene->getChildrenCount());
    state.counters["batches"] = static_cast<double>(stage.getLastDrawList().batches().size());
    // The counters above need the scene and its last draw list, so the reset follows them; the
    // backend goes after the scene.
    stage.reset();
    backend.reset();
    stage::FileUtils::setAssetRoot("");
}
BENCHMARK(BM_TableWidgetsSoftwareFrame)->Arg(0)->Arg(8)->Arg(23)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
