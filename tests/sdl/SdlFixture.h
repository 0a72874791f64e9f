#pragma once
// Fixtures for the SDL backend's tests: a fresh Stage with an off-screen software
// renderer of the design size (no display), or a hidden window under SDL's dummy video
// driver for input through SDL's event queue; plus small helpers to make textures and
// look at pixels.

#include <gtest/gtest.h>

#include "SolidTexture.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "stage/base/FileUtils.h"
#include "stage/render/Image.h"
#include "stage/scene/Scene.h"
#include "stage/scene/Stage.h"
#include "stage/render/Texture.h"
#include "stage/render/TextureCache.h"
#include "stage/sdl/SdlBackend.h"

namespace sdltest {

inline constexpr float kFrame = 1.0f / 60.0f;

inline bool near(stage::Color4B a, stage::Color4B b, int tolerance = 4) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

inline std::string describe(stage::Color4B c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
           std::to_string(c.a) + ")";
}

// A folder of generated asset files for the test's life, set as the asset root.
class TempAssets {
public:
    TempAssets() {
        root_ = std::filesystem::temp_directory_path() /
                ("stage-sdl-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
        std::filesystem::create_directories(root_);
        stage::FileUtils::setAssetRoot(root_.string());
    }
    ~TempAssets() {
        stage::FileUtils::setAssetRoot("");
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    const std::filesystem::path& root() const { return root_; }

private:
    static int& counter() {
        static int n = 0;
        return n;
    }
    std::filesystem::path root_;
};

}  // namespace sdltest

// Off-screen: SDL's software renderer into a 1024 x 600 surface.
class OffscreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        stage::Stage::instance().reset();
        backend = stage::SdlBackend::createOffscreen(1024, 600);
        ASSERT_TRUE(backend);
        scene = stage::Scene::create();
        stage::Stage::instance().runWithScene(scene);
    }
    void TearDown() override {
        stage::Stage::instance().reset();
        backend.reset();
    }
    // One frame of `dt`, and what it drew.
    stage::Image frame(float dt = sdltest::kFrame) {
        backend->step(dt);
        std::optional<stage::Image> image = backend->capture();
        EXPECT_TRUE(image.has_value());
        return image ? *image : stage::Image(0, 0);
    }

    std::unique_ptr<stage::SdlBackend> backend;
    stage::Scene* scene = nullptr;
};

// A hidden window under the dummy video driver; input goes through SDL_PushEvent.
class WindowInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        stage::Stage::instance().reset();
        stage::SdlBackend::WindowOptions options;
        options.hidden = true;
        options.vsync = false;
        backend = stage::SdlBackend::createWindow(options);
        ASSERT_TRUE(backend);
        scene = stage::Scene::create();
        stage::Stage::instance().runWithScene(scene);
        backend->step(sdltest::kFrame);
    }
    void TearDown() override {
        stage::Stage::instance().reset();
        backend.reset();
    }
    // Window pixels of a design point.
    static stage::Vec2 window(stage::Vec2 design) { return stage::Stage::instance().designToWindow(design); }

    static void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    static void mouse(Uint32 type, stage::Vec2 design) {
        const stage::Vec2 p = window(design);
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = static_cast<int>(p.x);
            e.motion.y = static_cast<int>(p.y);
            e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = static_cast<int>(p.x);
            e.button.y = static_cast<int>(p.y);
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        }
        push(e);
    }
    static void key(SDL_Keycode sym) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = sym;
        e.key.state = SDL_PRESSED;
        push(e);
    }
    static void text(const char* utf8) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        SDL_strlcpy(e.text.text, utf8, sizeof(e.text.text));
        push(e);
    }
    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) backend->step(sdltest::kFrame);
    }

    std::unique_ptr<stage::SdlBackend> backend;
    stage::Scene* scene = nullptr;
};
