// widget-shots: renders the game's widgets on pages of the 1024 x 600 design surface with
// SDL's off-screen software renderer and writes one PNG per page, on the generated assets.
//
//   widget-shots [out-dir] [--page name] [--list]
//
// out-dir defaults to build/shots/. Each page is a scene built afresh on a fresh Stage;
// it runs for its seconds of frames (so entering actions settle) before the capture.

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "shots/PictureRun.h"
#include "stage/render/Image.h"
#include "stage/scene/Scene.h"
#include "stage/scene/Stage.h"
#include "stage/sdl/SdlBackend.h"
#include "widget-shots/CardShots.h"
#include "widget-shots/LevelPanelShots.h"
#include "widget-shots/PickerShots.h"
#include "widget-shots/SeatShots.h"

namespace {

constexpr int kWidth = 1024, kHeight = 600;
constexpr float kFrame = 1.0f / 60.0f;

struct Page {
    const char* name;             // the PNG is <name>.png
    stage::Scene* (*build)();     // null when the page cannot be built
    float seconds;                // of frames before the capture
};

// Every page of the program, one row each.
constexpr Page PAGES[] = {
    {"seat-table", shots::seatTablePage, 1.0f},
    {"seat-looks", shots::seatLooksPage, 1.0f},
    {"seat-hints", shots::seatHintsPage, 1.0f},
    {"pot-panels", shots::potPage, 0.5f},
    {"card-faces", widgetshots::cardFacesPage, 0.1f},
    {"card-backs", widgetshots::cardBacksPage, 0.1f},
    {"picker", widgetshots::pickerPage, 0.1f},
    {"level-panel", widgetshots::levelPanelPage, 0.4f},
};

bool shoot(const Page& page, const std::filesystem::path& folder) {
    stage::Stage& stage = stage::Stage::instance();
    stage.reset();
    stage.setDesignResolution(stage::Size(kWidth, kHeight), stage::FitPolicy::ExactFit);
    std::unique_ptr<stage::SdlBackend> backend = stage::SdlBackend::createOffscreen(kWidth, kHeight);
    if (!backend) return false;
    stage::Scene* scene = page.build();
    if (!scene) {
        std::fprintf(stderr, "widget-shots: page %s cannot be built\n", page.name);
        stage.reset();
        return false;
    }
    stage.runWithScene(scene);
    for (float t = 0.0f; t < page.seconds; t += kFrame) backend->step(kFrame);
    const std::optional<stage::Image> image = backend->capture();
    const std::string path = (folder / std::filesystem::path(page.name).replace_extension("png")).string();
    const bool saved = image && image->savePng(path);
    if (!saved) std::fprintf(stderr, "widget-shots: cannot write %s\n", path.c_str());
    stage.reset();
    return saved;
}

}  // namespace

int main(int argc, char** argv) {
    const shots::PictureRun run = shots::PictureRun::read(argc, argv, "build/shots", /*pages=*/true);
    if (run.kind == shots::PictureRun::LIST) {
        for (const Page& page : PAGES) std::printf("%s\n", page.name);
        return 0;
    }
    if (run.kind == shots::PictureRun::USAGE) {
        shots::PictureRun::printUsage(argv[0], /*pages=*/true);
        return 2;
    }
    if (!shots::PictureRun::prepare("widget-shots", run.folder)) return 1;
    int failures = 0, shot = 0;
    for (const Page& page : PAGES) {
        if (!run.page.empty() && run.page != page.name) continue;
        ++shot;
        if (!shoot(page, run.folder)) ++failures;
    }
    if (!run.page.empty() && shot == 0) {
        std::fprintf(stderr, "widget-shots: no page %s\n", run.page.c_str());
        return 2;
    }
    return failures == 0 ? 0 : 1;
}
