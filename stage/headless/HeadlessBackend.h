#pragma once
// The backend for tests and tools without a display. Frames are stepped by the caller
// with an explicit dt; uploaded images stay in memory (so texture sizes are real and a
// test can look at the pixels); every frame's draw calls are recorded; touches, the back
// key and typing are injected in design coordinates.
//
//   stage::HeadlessBackend backend;          // attaches itself to the Stage
//   stage::Stage::instance().runWithScene(scene);
//   backend.tap({512, 300});
//   backend.step(1.0f / 60);                 // one frame
//
// Its clock moves only with step(). On destruction it detaches itself from the Stage.

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "stage/input/KeyDispatcher.h"
#include "stage/render/Backend.h"
#include "stage/render/Image.h"

namespace stage {

class HeadlessBackend : public Backend {
public:
    // One recorded batch, with its own copies of the vertices and indices.
    struct DrawCall {
        TextureHandle texture = 0;
        BlendFunc blend;
        bool clipped = false;
        PixelRect clip;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
    };
    struct Frame {
        Color4B clearColor;
        std::vector<DrawCall> calls;
    };

    // Attaches itself to the Stage, with a window of `windowSize` pixels.
    explicit HeadlessBackend(Size windowSize = Size(1024.0f, 600.0f));
    ~HeadlessBackend() override;

    // --- Backend ------------------------------------------------------------------
    Size windowSize() const override { return window_; }
    TextureHandle createTexture(int width, int height, const std::uint8_t* rgba) override;
    void destroyTexture(TextureHandle texture) override;
    TextureHandle createTextureForRows(int width, int height) override;
    bool updateTextureRows(TextureHandle texture, int firstRow, int rows, const std::uint8_t* rgba) override;
    void beginFrame(Color4B clearColor) override;
    void drawTriangles(const DrawBatch& batch) override;
    void endFrame() override;
    double clockSeconds() const override { return clock_; }
    void setTextInputActive(bool active) override { textInput_ = active; }
    // Off unless a test turns it on (setDecodesInBackground).
    bool decodesInBackground() const override { return backgroundDecoding_; }
    void setDecodesInBackground(bool on) { backgroundDecoding_ = on; }

    // --- Driving ------------------------------------------------------------------
    // Moves the clock and runs one frame of the Stage.
    void step(float dt);
    void steps(int frames, float dt);
    // Resizes the window and tells the Stage.
    void setWindowSize(Size size);

    // Input in design coordinates, delivered with the next frame.
    void touchDown(int id, Vec2 designPoint);
    void touchMove(int id, Vec2 designPoint);
    void touchUp(int id, Vec2 designPoint);
    void touchCancel(int id, Vec2 designPoint);
    // Down and up at one point (touch id 0).
    void tap(Vec2 designPoint);
    void backKey();
    // A keyboard key and mouse-wheel steps (positive: up).
    void key(Key key);
    void wheel(float steps);
    void type(const std::string& utf8);
    void commitText();

    // --- What happened --------------------------------------------------------------
    // Off: frames are counted but draw calls are not copied (benchmarks).
    void setRecording(bool on) { recording_ = on; }
    const Frame& lastFrame() const { return last_; }
    // Batches of the last frame drawn, and how many of them used another texture than the
    // batch before (the first counts): kept with recording off too.
    struct DrawCounts {
        int calls = 0;
        int textureSwitches = 0;
    };
    DrawCounts lastFrameCounts() const { return lastCounts_; }
    std::uint64_t frameCount() const { return frames_; }
    bool isTextInputActive() const { return textInput_; }
    std::size_t liveTextureCount() const { return textures_.size(); }
    // Bytes of pixels the live textures hold.
    std::size_t textureBytes() const;
    // The pixels of a live texture, or null.
    const Image* textureImage(TextureHandle texture) const;

private:
    Size window_;
    double clock_ = 0.0;
    bool textInput_ = false;
    bool recording_ = true;
    bool backgroundDecoding_ = false;
    std::map<TextureHandle, Image> textures_;
    TextureHandle nextTexture_ = 1;
    Frame current_;
    Frame last_;
    DrawCounts currentCounts_;
    DrawCounts lastCounts_;
    TextureHandle lastTexture_ = 0;
    std::uint64_t frames_ = 0;
};

}  // namespace stage
