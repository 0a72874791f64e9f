// stage-gallery: one of each node kind and action of the engine in a window, or, with
// --screenshot out.png, rendered off-screen at the design size and written as a PNG.
//
//   stage-gallery [--screenshot out.png] [--seconds 1.0] [--page 0] [--stats]

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "gallery/GalleryScene.h"
#include "stage/services/Audio.h"
#include "stage/base/FileUtils.h"
#include "stage/scene/Stage.h"
#include "stage/sdl/SdlAudioBackend.h"
#include "stage/sdl/SdlBackend.h"

namespace {

constexpr float kDesignWidth = 1024.0f, kDesignHeight = 600.0f;
constexpr float kFrame = 1.0f / 60.0f;

struct Options {
    std::string screenshot;
    float seconds = 1.0f;  // of animation before the screenshot
    int page = 0;
    bool stats = false;  // frame rate to the log every two seconds
};

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const bool more = i + 1 < argc;
        if (!std::strcmp(argv[i], "--screenshot") && more) {
            o.screenshot = argv[++i];
        } else if (!std::strcmp(argv[i], "--seconds") && more) {
            o.seconds = std::strtof(argv[++i], nullptr);
        } else if (!std::strcmp(argv[i], "--stats")) {
            o.stats = true;
        } else if (!std::strcmp(argv[i], "--page") && more) {
            o.page = std::atoi(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: %s [--screenshot out.png] [--seconds s] [--page n] [--stats]\n", argv[0]);
            return false;
        }
    }
    return o.page >= 0 && o.page < gallery::kPageCount;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) return 2;
    // The generated assets, unless NINESEATS_ASSETS points elsewhere.
    const char* env = std::getenv(stage::FileUtils::kAssetsEnv);
    if ((!env || !*env) && stage::FileUtils::exists(std::string(NINESEATS_ASSET_DIR) + "/manifest.txt")) {
        stage::FileUtils::setAssetRoot(NINESEATS_ASSET_DIR);
    }

    stage::Stage& stage = stage::Stage::instance();
    stage.setDesignResolution(stage::Size(kDesignWidth, kDesignHeight), stage::FitPolicy::ExactFit);
    stage.setDisplayStats(options.stats);

    if (!options.screenshot.empty()) {
        auto backend = stage::SdlBackend::createOffscreen(static_cast<int>(kDesignWidth), static_cast<int>(kDesignHeight));
        if (!backend) return 1;
        stage.runWithScene(gallery::createPage(options.page));
        for (float t = 0.0f; t < options.seconds; t += kFrame) backend->step(kFrame);
        std::optional<stage::Image> image = backend->capture();
        const bool saved = image && image->savePng(options.screenshot);
        stage.reset();
        return saved ? 0 : 1;
    }

    stage::SdlBackend::WindowOptions window;
    window.title = "stage gallery";
    auto backend = stage::SdlBackend::createWindow(window);
    if (!backend) return 1;
    stage::Audio::shared().setBackend(std::make_unique<stage::SdlAudioBackend>());
    // Minimised, the gallery stops its clock as the game does in the background.
    backend->setForegroundHandler([&stage](bool foreground) {
        if (foreground) {
            stage.resume();
        } else {
            stage.pause();
        }
    });
    stage.runWithScene(gallery::createPage(options.page));
    backend->run();
    stage.reset();
    stage::Audio::shared().setBackend(nullptr);
    return 0;
}
