// widget-shots: the game's widgets rendered off-screen with SDL's software renderer at
// the design size, one PNG per page, to look at them without playing.
//
//   widget-shots <output folder> [page name ...]     (no names: every page)

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "stage/base/FileUtils.h"
#include "stage/render/Image.h"
#include "stage/scene/Scene.h"
#include "stage/scene/Stage.h"
#include "stage/sdl/SdlBackend.h"
#include "widget-shots/CardShots.h"
#include "widget-shots/LevelPanelShots.h"
#include "widget-shots/PickerShots.h"

namespace {

constexpr int kDesignWidth = 1024, kDesignHeight = 600;
constexpr float kFrame = 1.0f / 60.0f;

struct Page {
    const char* name;  // the PNG's name
    stage::Scene* (*build)();
    float seconds;  // of animation before the picture
};

// Every page, in the order they are written.
constexpr Page PAGES[] = {
    {"card-faces", widgetshots::cardFacesPage, 0.1f},
    {"card-backs", widgetshots::cardBacksPage, 0.1f},
    {"picker", widgetshots::pickerPage, 0.1f},
    {"level-panel", widgetshots::levelPanelPage, 0.4f},
};

bool shoot(const Page& page, const std::filesystem::path& folder) {
    stage::Stage& stage = stage::Stage::instance();
    stage.reset();
    stage.setDesignResolution(stage::Size(kDesignWidth, kDesignHeight), stage::FitPolicy::ExactFit);
    auto backend = stage::SdlBackend::createOffscreen(kDesignWidth, kDesignHeight);
    if (!backend) return false;
    stage::Scene* scene = page.build();
    if (!scene) {
        std::fprintf(stderr, "page %s could not be built\n", page.name);
        return false;
    }
    stage.runWithScene(scene);
    for (float t = 0.0f; t < page.seconds; t += kFrame) backend->step(kFrame);
    std::optional<stage::Image> image = backend->capture();
    // The extension is added apart so that the name is not taken for an asset path.
    const std::string path = (folder / page.name).replace_extension("png").string();
    const bool saved = image && image->savePng(path);
    stage.reset();
    if (saved) std::printf("%s\n", path.c_str());
    return saved;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <output folder> [page ...]\npages:", argv[0]);
        for (const Page& p : PAGES) std::fprintf(stderr, " %s", p.name);
        std::fprintf(stderr, "\n");
        return 2;
    }
    const char* env = std::getenv(stage::FileUtils::kAssetsEnv);
    if (!env || !*env) stage::FileUtils::setAssetRoot(NINESEATS_ASSET_DIR);
    if (!stage::FileUtils::exists("manifest.txt")) {
        std::fprintf(stderr, "no generated assets (build the 'assets' target)\n");
        return 1;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::vector<std::string> wanted(argv + 2, argv + argc);
    bool ok = true;
    int shot = 0;
    for (const Page& page : PAGES) {
        bool chosen = wanted.empty();
        for (const std::string& w : wanted) chosen = chosen || w == page.name;
        if (!chosen) continue;
        ok = shoot(page, folder) && ok;
        ++shot;
    }
    if (shot == 0) std::fprintf(stderr, "no such page\n");
    return ok && shot > 0 ? 0 : 1;
}
