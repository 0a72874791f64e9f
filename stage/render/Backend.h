#pragma once
// The one interface through which the engine core reaches the platform: texture upload,
// drawing of triangle batches, the clock and the on-screen keyboard.
// A backend (headless for tests and tools, SDL for a window) implements it and attaches
// itself to the Stage; input goes the other way, from the backend into the Stage.
//
// All calls come from the main thread.

#include <cstdint>

#include "stage/base/Color.h"
#include "stage/render/DrawBatch.h"
#include "stage/base/Geometry.h"

namespace stage {

class Backend {
public:
    Backend();
    virtual ~Backend();
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;

    // The backend attached to the Stage, or null.
    static Backend* current();

    // Size of the drawing surface in pixels.
    virtual Size windowSize() const = 0;

    // Uploads straight-alpha RGBA pixels, `width` * 4 bytes per row, top row first.
    // Returns 0 when the texture cannot be made.
    virtual TextureHandle createTexture(int width, int height, const std::uint8_t* rgba) = 0;
    virtual void destroyTexture(TextureHandle texture) = 0;
    // Uploading in bands of rows, so that a big picture can be spread over frames: a
    // texture of that size whose pixels are given later by updateTextureRows. 0 when the
    // backend cannot (pictures are then uploaded whole).
    virtual TextureHandle createTextureForRows(int width, int height) {
        (void)width;
        (void)height;
        return 0;
    }
    // Rows [firstRow, firstRow + rows) of a texture made by createTextureForRows, its
    // width * 4 bytes a row; false when they cannot be written.
    virtual bool updateTextureRows(TextureHandle texture, int firstRow, int rows, const std::uint8_t* rgba) {
        (void)texture;
        (void)firstRow;
        (void)rows;
        (void)rgba;
        return false;
    }

    // One frame: clear, the batches in order, present.
    virtual void beginFrame(Color4B clearColor) = 0;
    virtual void drawTriangles(const DrawBatch& batch) = 0;
    virtual void endFrame() = 0;

    // Monotonic seconds.
    virtual double clockSeconds() const = 0;

    // Shows or hides the platform's text entry; typed text comes back through
    // Stage::injectText and Stage::injectTextCommit.
    virtual void setTextInputActive(bool active) = 0;

    // Whether pictures may be decoded off the main thread and shown when they arrive
    // (TextureCache's deferred decoding): a real window, yes; tests and screenshots want
    // every picture at once.
    virtual bool decodesInBackground() const { return false; }

    // Distinguishes backends over a run, so that textures made by a backend that has
    // gone are never handed to its successor.
    std::uint64_t generation() const { return generation_; }

private:
    friend class Stage;
    static void setCurrent(Backend* backend);

    std::uint64_t generation_;
};

}  // namespace stage
