#pragma once
// The backend for a real window, and for off-screen pictures, on SDL2's renderer.
//
//   Window: a resizable window; the Stage stretches its design area over the window's
//   pixels (exact fit), so vertices arrive in window pixels and are drawn as they are
//   with SDL_RenderGeometry. The mouse is touch 0, each finger (SDL_FINGER*) a touch of
//   its own; Escape and AC_BACK are the back key, except while a text entry is open,
//   when typing, Backspace, Enter and Escape go to the entry instead.
//
//   Off-screen: SDL's software renderer draws into a surface of the given size (the
//   design size for screenshots); no display and no video driver are needed. SDL's event
//   queue still works, so tests can push events through it.
//
// What a reader might not assume:
//   - SDL_Renderer knows only a few blend modes; a blend function it cannot compose falls
//     back to ordinary alpha blending (the software renderer composes none but blend,
//     add, modulate and none).
//   - SDL's software renderer draws axis-aligned quads as rectangles whose edges it
//     truncates to whole pixels, which opens one-pixel seams inside cut meshes (nine-
//     slices, effect grids); for it, vertices are rounded to whole pixels first.
//   - run() paces frames at the Stage's animation interval with vsync where the driver
//     gives it and SDL_Delay for the rest of each frame, so it sleeps rather than spins;
//     a frame that changed nothing is neither drawn nor presented. When nothing runs per
//     frame (Stage::secondsUntilDue), it waits in SDL_WaitEventTimeout for the next event
//     or the next timed callback instead of ticking.
//
// Construction attaches the backend to the Stage; destruction detaches it. One backend
// at a time. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "stage/render/Backend.h"
#include "stage/render/Image.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;
union SDL_Event;

namespace stage {

class Application;

class SdlBackend : public Backend {
public:
    // The touch id of the mouse; fingers get ids from kFirstFingerId on.
    static constexpr int kMouseTouchId = 0;
    static constexpr int kFirstFingerId = 1;

    struct WindowOptions {
        std::string title = "stage";
        int width = 1024;
        int height = 600;
        bool vsync = true;
        bool hidden = false;  // for tests under a dummy video driver
    };

    // A window with its renderer; null (and a log line) when SDL cannot make them.
    static std::unique_ptr<SdlBackend> createWindow(const WindowOptions& options);
    // A software renderer over a surface of width x height pixels; null on failure.
    static std::unique_ptr<SdlBackend> createOffscreen(int width, int height);

    ~SdlBackend() override;

    // --- Backend ------------------------------------------------------------------
    Size windowSize() const override;
    TextureHandle createTexture(int width, int height, const std::uint8_t* rgba) override;
    void destroyTexture(TextureHandle texture) override;
    TextureHandle createTextureForRows(int width, int height) override;
    bool updateTextureRows(TextureHandle texture, int firstRow, int rows, const std::uint8_t* rgba) override;
    void beginFrame(Color4B clearColor) override;
    void drawTriangles(const DrawBatch& batch) override;
    void endFrame() override;
    double clockSeconds() const override;
    void setTextInputActive(bool active) override;
    // In a window; off-screen pictures are decoded at once.
    bool decodesInBackground() const override { return window_ != nullptr; }

    // --- Driving ------------------------------------------------------------------
    // Takes every waiting SDL event and turns it into Stage input. False once the user
    // asked to quit (the window closed).
    bool pumpEvents();
    // pumpEvents() and one frame of `dt` seconds.
    void step(float dt);
    // The main loop: frames at the Stage's interval until quit or Stage::end().
    void run();
    // Runs an application: applicationDidFinishLaunching, then the main loop, with the
    // window going to the background and back told to applicationDidEnterBackground and
    // applicationWillEnterForeground (this replaces the foreground handler, and clears it
    // when the loop ends). False, and no loop, when the launch fails.
    bool run(Application& app);
    bool quitRequested() const { return quit_; }
    // Told after each frame has been presented (in a window and off-screen alike).
    void setPresentHandler(std::function<void()> handler) { onPresent_ = std::move(handler); }
    // How long opening the window took, in milliseconds, by step (all -1 off-screen).
    struct OpenTimes {
        double videoMs = -1.0;     // SDL's video subsystem: the display connection
        double windowMs = -1.0;    // the window
        double rendererMs = -1.0;  // the renderer and its graphics driver
    };
    const OpenTimes& openTimes() const { return openTimes_; }
    // Told false when the window is minimised (the desktop's "background") and true when
    // it is shown again; each change once. The application pauses and resumes there.
    void setForegroundHandler(std::function<void(bool foreground)> handler) { onForeground_ = std::move(handler); }
    bool isForeground() const { return foreground_; }

    // --- Pictures -------------------------------------------------------------------
    // The last frame drawn: the surface off-screen; in a window the frame after
    // requestCapture() (read back before it was presented). None when there is none.
    std::optional<Image> capture() const;
    void requestCapture() { captureRequested_ = true; }
    bool isOffscreen() const { return surface_ != nullptr; }
    bool isTextInputActive() const { return textInput_; }
    // Textures alive in the renderer.
    std::size_t liveTextureCount() const { return textures_.size(); }

private:
    SdlBackend() = default;
    bool initWindow(const WindowOptions& options);
    bool initOffscreen(int width, int height);
    void handleEvent(const SDL_Event& event);
    void handleKey(const SDL_Event& event);
    void refreshFrameSize();
    void setForeground(bool foreground);
    int fingerTouchId(std::int64_t finger);
    std::optional<Image> readRenderer() const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // off-screen target, owned
    std::uint32_t subsystems_ = 0;    // what this backend initialised
    std::unordered_map<TextureHandle, SDL_Texture*> textures_;
    std::unordered_map<std::int64_t, int> fingers_;
    int nextFinger_ = kFirstFingerId;
    bool mouseDown_ = false;
    bool textInput_ = false;
    bool quit_ = false;
    bool captureRequested_ = false;
    std::optional<Image> captured_;
    bool foreground_ = true;
    std::function<void(bool)> onForeground_;
    std::function<void()> onPresent_;
    OpenTimes openTimes_;
    bool software_ = false;                // the renderer is SDL's software one
    std::uint64_t presented_ = 0;          // frames presented
    std::vector<Vertex> snapped_;          // scratch for software drawing
};

}  // namespace stage
