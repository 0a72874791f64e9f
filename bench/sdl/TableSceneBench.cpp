// Frames per second of a table-like scene drawn off-screen with SDL's software renderer:
// the background, nine seat forms with a name and a chip label each, 23 cards (two per
// seat and five on the board) and 20 more labels (bets, pot, message, captions). The
// generated assets are used when they are found beside the build, else stand-ins.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "stage/text/BitmapLabel.h"
#include "stage/base/FileUtils.h"
#include "stage/render/Image.h"
#include "stage/scene/Scene.h"
#include "stage/scene/Sprite.h"
#include "stage/scene/Stage.h"
#include "stage/render/TextureCache.h"
#include "stage/sdl/SdlBackend.h"

namespace {

namespace fs = std::filesystem;
using stage::Vec2;

constexpr int kDesignWidth = 1024, kDesignHeight = 600;
constexpr float kFrame = 1.0f / 60.0f;

// Seat widget and its two hole cards.
struct SeatSpot {
    Vec2 widget, card1, card2, bet;
};
constexpr SeatSpot kSeats[9] = {
    {{90, 180}, {210, 190}, {230, 190}, {280, 215}},  {{82, 372}, {200, 290}, {220, 290}, {270, 265}},
    {{220, 485}, {290, 360}, {310, 360}, {295, 303}}, {{377, 490}, {390, 365}, {410, 365}, {380, 305}},
    {{512, 490}, {495, 365}, {515, 365}, {490, 305}}, {{650, 490}, {620, 365}, {640, 365}, {590, 305}},
    {{800, 485}, {720, 365}, {740, 365}, {670, 305}}, {{945, 372}, {805, 295}, {825, 295}, {700, 267}},
    {{940, 180}, {805, 207}, {825, 207}, {700, 235}},
};
// Five cards from 380 in steps of 66 end at 644, which puts the middle one at 512, half the design
// width.
constexpr float kBoardY = 300.0f, kBoardX0 = 380.0f, kBoardStep = 66.0f;
constexpr int kBoardCards = 5;
constexpr int kExtraLabels = 20;

struct Look {
    const char* background = "game/bg.png";
    const char* form = "game/form.png";
    const char* cardPattern = "cards/0/%d.png";  // a different face for every card
    const char* font = "fonts/arial20b.fnt";
};
constexpr Look kLook;

// A stand-in font: every printable character is an 8 x 12 block.
void writeStandInFont(const fs::path& dir) {
    fs::create_directories(dir / "fonts");
    std::ofstream fnt(dir / "fonts" / "arial20b.fnt");
    fnt << "info face=\"Blocks\" size=16\ncommon lineHeight=16 base=13 scaleW=16 scaleH=16 pages=1\n"
           "page id=0 file=\"blocks_0.png\"\nchars count=95\n";
    // Codes 32 to 126 make 95 entries, the count promised in the header above. They all share the
    // one block at the page's origin, so a 16 x 16 page is enough.
    for (int c = 32; c < 127; ++c) {
        fnt << "char id=" << c << " x=0 y=0 width=8 height=12 xoffset=0 yoffset=2 xadvance=9 page=0 chnl=15\n";
    }
    stage::Image page(16, 16);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 8; ++x) page.set(x, y, {255, 255, 255, 255});
    page.savePng((dir / "fonts" / "blocks_0.png").string());
}

std::string cardPath(int index) {
    char path[32];
    std::snprintf(path, sizeof path, kLook.cardPattern, index);
    return path;
}

stage::Sprite* picture(const std::string& path, int w, int h, stage::Color4B fill) {
    if (stage::FileUtils::exists(path)) return stage::Sprite::create(path);
    stage::Texture* t = stage::TextureCache::shared().getTexture(path);
    if (!t) {
        stage::Image image(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) image.set(x, y, fill);
        t = stage::TextureCache::shared().addImage(image, path);
    }
    return stage::Sprite::createWithTexture(t);
}

// Labels go at depth 3, above the forms at 1 and the cards at 2. A label that can't be created is
// left out and the scene is still built.
void addLabel(stage::Scene* scene, const std::string& text, Vec2 at) {
    if (stage::BitmapLabel* l = stage::BitmapLabel::create(text, kLook.font)) {
        l->setPosition(at);
        scene->addChild(l, 3);
    }
}

stage::Scene* buildTable() {
    stage::Scene* scene = stage::Scene::create();
    stage::Sprite* bg = picture(kLook.background, kDesignWidth, kDesignHeight, {20, 90, 50, 255});
    bg->setPosition(Vec2(kDesignWidth / 2.0f, kDesignHeight / 2.0f));
    scene->addChild(bg);
    int cards = 0;
    for (int i = 0; i < 9; ++i) {
        const SeatSpot& s = kSeats[i];
        stage::Sprite* form = picture(kLook.form, 130, 90, {40, 40, 40, 230});
        form->setPosition(s.widget);
        scene->addChild(form, 1);
        addLabel(scene, "Player " + std::to_string(i + 1), s.widget + Vec2(0, 20));
        addLabel(scene, "12.5K", s.widget + Vec2(0, -20));
        // The card counter runs on across seats and board: the seats take faces 0 to 17 and the
        // board 18 to 22, so no face is used twice.
        for (Vec2 at : {s.card1, s.card2}) {
            stage::Sprite* card = picture(cardPath(cards++), 70, 100, {245, 245, 240, 255});
            card->setPosition(at);
            card->setScale(0.5f);
            scene->addChild(card, 2);
        }
    }
    for (int i = 0; i < kBoardCards; ++i) {
        stage::Sprite* card = picture(cardPath(cards++), 70, 100, {245, 245, 240, 255});
        card->setPosition(Vec2(kBoardX0 + kBoardStep * i, kBoardY));
        scene->addChild(card, 2);
    }
    for (int i = 0; i < kExtraLabels; ++i) {
        // The first nine labels are the seats' bets. The other eleven form a row at height 40,
        // from x = 120 for i = 9 to x = 870 for i = 19.
        const Vec2 at = i < 9 ? kSeats[i].bet : Vec2(120.0f + 75.0f * (i - 9), 40.0f);
        addLabel(scene, i < 9 ? "1,250" : "Pot 34,500", at);
    }
    return scene;
}

void BM_TableSceneSoftwareFrame(benchmark::State& state) {
    const fs::path exe = fs::canonical("/proc/self/exe");
    // Assets are looked for one folder above the one holding the executable: for
    // build/bench/program that is build/assets.
    const fs::path assets = exe.parent_path().parent_path() / "assets";
    // The process id in the name keeps two runs at the same time from sharing, or deleting, each
    // other's folder.
    const fs::path standIns = fs::temp_directory_path() / ("stage-bench-assets-" + std::to_string(::getpid()));
    if (fs::exists(assets / "manifest.txt")) {
        stage::FileUtils::setAssetRoot(assets.string());
        state.SetLabel("generated assets");
    } else {
        writeStandInFont(standIns);
        stage::FileUtils::setAssetRoot(standIns.string());
        state.SetLabel("stand-ins");
    }
    stage::Stage& stage = stage::Stage::instance();
    stage.reset();
    auto backend = stage::SdlBackend::createOffscreen(kDesignWidth, kDesignHeight);
    if (!backend) {
        state.SkipWithError("no software renderer");
        return;
    }
    stage.runWithScene(buildTable());
    // One frame is drawn before timing starts, so work done only on the first frame stays out of
    // the result.
    backend->step(kFrame);
    for (auto _ : state) backend->step(kFrame);
    // A rate counter is divided by the elapsed time, which UseRealTime makes wall-clock time: 600
    // frames in 2 seconds give 300.
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["batches"] = static_cast<double>(stage.getLastDrawList().batches().size());
    // The draw list is read before this reset, and the stage lets go of its scene while the
    // backend still exists.
    stage.reset();
    backend.reset();
    stage::FileUtils::setAssetRoot("");
    std::error_code ec;
    // With generated assets the folder was never made. Removing a missing folder is no error, and
    // the error code overload reports other failures without throwing.
    fs::remove_all(standIns, ec);
}
BENCHMARK(BM_TableSceneSoftwareFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
