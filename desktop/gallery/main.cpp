// stage-gallery: one of each node kind and action of the engine in a window, or, with
// --screenshot out.png, rendered off-screen at the design size and written as a PNG.
//
//   stage-gallery [--screenshot out.png] [--seconds 1.0] [--page 0] [--stats] [--help]
//
// SIGINT and SIGTERM end either run cleanly (scene and engine torn down, no picture
// written) with the status 128 + the signal's number.

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "gallery/GalleryOptions.h"
#include "gallery/GalleryScene.h"
#include "gallery/StopSignals.h"
#include "stage/base/FileUtils.h"
#include "stage/scene/Stage.h"
#include "stage/sdl/SdlAudioBackend.h"
#include "stage/sdl/SdlBackend.h"
#include "stage/services/Audio.h"

namespace {

constexpr float kDesignWidth = 1024.0f, kDesignHeight = 600.0f;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kSignalStatusBase = 128;

int stoppedBy(int signal) {
    std::fprintf(stderr, "stage-gallery: stopped by signal %d\n", signal);
    return kSignalStatusBase + signal;
}

int screenshot(const gallery::GalleryOptions& options, gallery::StopSignals& signals) {
    stage::Stage& stage = stage::Stage::instance();
    auto backend = stage::SdlBackend::createOffscreen(static_cast<int>(kDesignWidth), static_cast<int>(kDesignHeight));
    if (!backend) return 1;
    const gallery::StopSignals::Forwarding forwarding(signals);
    stage.runWithScene(gallery::createPage(options.page));
    for (float t = 0.0f; t < options.seconds && !signals.received(); t += kFrame) backend->step(kFrame);
    if (const int signal = signals.received()) {
        stage.reset();
        return stoppedBy(signal);
    }
    std::optional<stage::Image> image = backend->capture();
    const bool saved = image && image->savePng(options.screenshot);
    stage.reset();
    return saved ? 0 : 1;
}

int window(const gallery::GalleryOptions& options, gallery::StopSignals& signals) {
    stage::Stage& stage = stage::Stage::instance();
    stage::SdlBackend::WindowOptions window;
    window.title = "stage gallery";
    auto backend = stage::SdlBackend::createWindow(window);
    if (!backend) return 1;
    const gallery::StopSignals::Forwarding forwarding(signals);
    // A signal before forwarding began pushed no quit event.
    if (const int signal = signals.received()) return stoppedBy(signal);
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
    const int signal = signals.received();
    return signal ? stoppedBy(signal) : 0;
}

}  // namespace

int main(int argc, char** argv) {
    // First: every thread started later inherits the blocked stop signals.
    gallery::StopSignals signals;
    const gallery::GalleryParse parsed = gallery::parseGalleryOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (parsed.kind == gallery::GalleryParse::HELP) {
        std::fputs(gallery::galleryUsage().c_str(), stdout);
        return 0;
    }
    if (parsed.kind == gallery::GalleryParse::ERROR) {
        std::fprintf(stderr, "stage-gallery: %s\nTry 'stage-gallery --help'.\n", parsed.error.c_str());
        return 2;
    }
    const gallery::GalleryOptions& options = parsed.options;
    // The generated assets, unless NINESEATS_ASSETS points elsewhere.
    const char* env = std::getenv(stage::FileUtils::kAssetsEnv);
    if ((!env || !*env) && stage::FileUtils::exists(std::string(NINESEATS_ASSET_DIR) + "/manifest.txt")) {
        stage::FileUtils::setAssetRoot(NINESEATS_ASSET_DIR);
    }

    stage::Stage& stage = stage::Stage::instance();
    stage.setDesignResolution(stage::Size(kDesignWidth, kDesignHeight), stage::FitPolicy::ExactFit);
    stage.setDisplayStats(options.stats);
    return options.screenshot.empty() ? window(options, signals) : screenshot(options, signals);
}
