/*
 * Opens an SDL2 window or an off-screen surface, draws the Stage's batches into it and feeds SDL's
 * input back to the Stage. The factories build a backend, initialise it and then attach it to the
 * Stage. From there the Stage calls in for textures and for frames, which run from beginFrame
 * through drawTriangles to endFrame. Events travel the other way: pumpEvents passes them to
 * handleEvent, which injects touches, keys and text. The loop in run() alternates the two and
 * sleeps between frames, using the count kept by endFrame to tell whether a frame was shown.
 */
#include "stage/sdl/SdlBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "stage/base/Application.h"
#include "stage/sdl/FrameCpuLog.h"
#include "stage/base/Log.h"
#include "stage/scene/Stage.h"

namespace stage {
namespace {

// drawTriangles casts Vertex arrays to SDL_Vertex without converting them, so a change to the
// layout of Vertex has to stop the build here.
static_assert(sizeof(SDL_Vertex) == sizeof(Vertex), "Vertex must match SDL_Vertex");
static_assert(offsetof(SDL_Vertex, color) == offsetof(Vertex, color), "Vertex colour must match SDL_Vertex");
static_assert(offsetof(SDL_Vertex, tex_coord) == offsetof(Vertex, u), "Vertex uv must match SDL_Vertex");

constexpr const char* kLogTag = "stage-sdl";
constexpr double kLongestFrame = 0.25;  // a stall (a dragged window) is not replayed as time
constexpr double kStatsSeconds = 2.0;   // how often the frame rate is logged

// Handles are unique over the process, so a texture made by a backend that has gone can
// never name a texture of its successor.
TextureHandle nextHandle() {
    // Incremented before use, so the first handle is 1. Zero stays free to mean no texture: the
    // create calls return it on failure and drawTriangles takes it as untextured.
    static TextureHandle counter = 0;
    return ++counter;
}

SDL_BlendFactor toSdl(BlendFactor f) {
    switch (f) {
        case BlendFactor::Zero: return SDL_BLENDFACTOR_ZERO;
        case BlendFactor::One: return SDL_BLENDFACTOR_ONE;
        case BlendFactor::SrcColor: return SDL_BLENDFACTOR_SRC_COLOR;
        case BlendFactor::OneMinusSrcColor: return SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR;
        case BlendFactor::SrcAlpha: return SDL_BLENDFACTOR_SRC_ALPHA;
        case BlendFactor::OneMinusSrcAlpha: return SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
        case BlendFactor::DstColor: return SDL_BLENDFACTOR_DST_COLOR;
        case BlendFactor::OneMinusDstColor: return SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR;
        case BlendFactor::DstAlpha: return SDL_BLENDFACTOR_DST_ALPHA;
        case BlendFactor::OneMinusDstAlpha: return SDL_BLENDFACTOR_ONE_MINUS_DST_ALPHA;
    }
    return SDL_BLENDFACTOR_ONE;
}

// Compares with the modes SDL has built in first, since a renderer may refuse composed ones. A
// refusal shows up when the mode is set, and drawTriangles deals with it there.
SDL_BlendMode toSdl(BlendFunc f) {
    if (f == BlendFunc::alphaBlend()) return SDL_BLENDMODE_BLEND;
    if (f == BlendFunc::additive()) return SDL_BLENDMODE_ADD;
    if (f == BlendFunc::opaque()) return SDL_BLENDMODE_NONE;
    if (f == BlendFunc{BlendFactor::DstColor, BlendFactor::Zero}) return SDL_BLENDMODE_MOD;
    // The given factors apply to colour. Alpha adds up as coverage instead: a source alpha of 0.5
    // over a target alpha of 0.5 gives 0.5 + 0.5 * (1 - 0.5) = 0.75.
    return SDL_ComposeCustomBlendMode(toSdl(f.src), toSdl(f.dst), SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

double millisecondsSince(Uint64 counter) {
    return static_cast<double>(SDL_GetPerformanceCounter() - counter) * 1000.0 /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

// Copies row by row because a surface's pitch may be larger than its pixels need. With width 3 and
// pitch 16, 12 bytes are taken from each row and the last 4 skipped, which leaves the tightly
// packed rows handed to Image.
std::optional<Image> imageFromRows(int width, int height, const std::uint8_t* rows, int pitch) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    for (int y = 0; y < height; ++y) {
        std::memcpy(pixels.data() + static_cast<std::size_t>(y) * width * 4, rows + static_cast<std::ptrdiff_t>(y) * pitch,
                    static_cast<std::size_t>(width) * 4);
    }
    return Image::fromPixels(width, height, std::move(pixels));
}

}  // namespace

// The Stage hears of the backend once initialisation has succeeded; on failure the unique_ptr
// destroys the half-built one. The frame size comes after attaching because refreshFrameSize does
// nothing for a backend that is not the Stage's current one.
std::unique_ptr<SdlBackend> SdlBackend::createWindow(const WindowOptions& options) {
    std::unique_ptr<SdlBackend> backend(new SdlBackend());
    if (!backend->initWindow(options)) return nullptr;
    Stage::instance().attachBackend(backend.get());
    backend->refreshFrameSize();
    return backend;
}

std::unique_ptr<SdlBackend> SdlBackend::createOffscreen(int width, int height) {
    std::unique_ptr<SdlBackend> backend(new SdlBackend());
    if (!backend->initOffscreen(width, height)) return nullptr;
    Stage::instance().attachBackend(backend.get());
    return backend;
}

// Stores each resource in its member as soon as it exists, so a failure can simply return false
// and leave the release to the destructor. The step counter restarts after each stage to fill
// openTimes_.
bool SdlBackend::initWindow(const WindowOptions& options) {
    // Fingers and the mouse stay apart: each is turned into touches here, once.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    Uint64 step = SDL_GetPerformanceCounter();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        platformLog(LogPriority::Error, kLogTag, "SDL video: %s", SDL_GetError());
        return false;
    }
    openTimes_.videoMs = millisecondsSince(step);
    step = SDL_GetPerformanceCounter();
    // Set after the init succeeded, so the destructor quits exactly what was started. SDL counts
    // subsystem inits, and an unmatched quit would take the subsystem from another user.
    subsystems_ = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
    Uint32 flags = SDL_WINDOW_RESIZABLE;
    if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, flags);
    if (!window_) {
        platformLog(LogPriority::Error, kLogTag, "SDL window: %s", SDL_GetError());
        return false;
    }
    openTimes_.windowMs = millisecondsSince(step);
    step = SDL_GetPerformanceCounter();
    const Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | vsync);
    // Without a usable graphics driver the window still gets a picture, drawn by the CPU and
    // without the vsync request.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        platformLog(LogPriority::Error, kLogTag, "SDL renderer: %s", SDL_GetError());
        return false;
    }
    openTimes_.rendererMs = millisecondsSince(step);
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        // Read from the renderer itself rather than from which call above succeeded. It decides
        // whether drawTriangles rounds vertices.
        software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        platformLog(LogPriority::Info, kLogTag, "renderer %s%s", info.name,
                    (info.flags & SDL_RENDERER_PRESENTVSYNC) ? ", vsync" : "");
    }
    // SDL may start with text input on, while textInput_ starts false. They must agree, because
    // setTextInputActive returns early when the flag already has the wanted value.
    SDL_StopTextInput();
    return true;
}

bool SdlBackend::initOffscreen(int width, int height) {
    if (width < 1 || height < 1) {
        STAGE_LOG_ERROR_AT("stage/sdl/SdlBackend");
        return false;
    }
    // Only the event queue: tests push their input through it. No video driver is used.
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
        platformLog(LogPriority::Error, kLogTag, "SDL events: %s", SDL_GetError());
        return false;
    }
    subsystems_ = SDL_INIT_EVENTS;
    // RGBA32 means the bytes lie in memory as R, G, B, A on any byte order, so capture() can copy
    // them without converting.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface_) {
        platformLog(LogPriority::Error, kLogTag, "SDL surface: %s", SDL_GetError());
        return false;
    }
    // The renderer draws straight into the surface's memory, so the surface has to outlive it.
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        platformLog(LogPriority::Error, kLogTag, "SDL software renderer: %s", SDL_GetError());
        return false;
    }
    software_ = true;
    SDL_StopTextInput();
    return true;
}

// The order matters. Detaching comes first, while the renderer and textures still exist, and is
// skipped if another backend has taken this one's place. Textures go before the renderer that made
// them, the renderer before its window or surface, and the subsystems last. The null checks cover
// a backend whose initialisation stopped halfway.
SdlBackend::~SdlBackend() {
    if (Stage::instance().getBackend() == this) Stage::instance().attachBackend(nullptr);
    for (auto& [handle, texture] : textures_) SDL_DestroyTexture(texture);
    textures_.clear();
    if (textInput_) SDL_StopTextInput();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (surface_) SDL_FreeSurface(surface_);
    if (subsystems_) SDL_QuitSubSystem(subsystems_);
}

// --- Backend ----------------------------------------------------------------------------

Size SdlBackend::windowSize() const {
    // Measured in pixels of the drawing target, which can differ from the window's size in points.
    // The result is 0 x 0 when there is neither surface nor renderer.
    int w = 0, h = 0;
    if (surface_) {
        w = surface_->w;
        h = surface_->h;
    } else if (renderer_) {
        SDL_GetRendererOutputSize(renderer_, &w, &h);
    }
    return Size(static_cast<float>(w), static_cast<float>(h));
}

void SdlBackend::refreshFrameSize() {
    if (Stage::instance().getBackend() == this) Stage::instance().setFrameSize(windowSize());
}

// Expects tightly packed rows of width * 4 bytes. Returns 0 for a missing renderer, an empty size,
// null pixels or an SDL failure.
TextureHandle SdlBackend::createTexture(int width, int height, const std::uint8_t* rgba) {
    if (!renderer_ || width < 1 || height < 1 || !rgba) return 0;
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) {
        platformLog(LogPriority::Error, kLogTag, "SDL texture %dx%d: %s", width, height, SDL_GetError());
        return 0;
    }
    if (SDL_UpdateTexture(texture, nullptr, rgba, width * 4) != 0) {
        platformLog(LogPriority::Error, kLogTag, "SDL texture upload: %s", SDL_GetError());
        // Not yet in textures_, so the destructor would not find it.
        SDL_DestroyTexture(texture);
        return 0;
    }
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    const TextureHandle handle = nextHandle();
    textures_.emplace(handle, texture);
    return handle;
}

// Makes the texture without pixels; its content is undefined until updateTextureRows has filled
// every row.
TextureHandle SdlBackend::createTextureForRows(int width, int height) {
    if (!renderer_ || width < 1 || height < 1) return 0;
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) {
        platformLog(LogPriority::Error, kLogTag, "SDL texture %dx%d: %s", width, height, SDL_GetError());
        return 0;
    }
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    const TextureHandle handle = nextHandle();
    textures_.emplace(handle, texture);
    return handle;
}

bool SdlBackend::updateTextureRows(TextureHandle handle, int firstRow, int rows, const std::uint8_t* rgba) {
    auto it = textures_.find(handle);
    int width = 0, height = 0;
    // The lookup is tested first because the query dereferences the iterator, and the query must
    // run before the last test, which needs the height. In a texture 64 rows high, 4 rows from row
    // 60 fit exactly, while 5 rows are refused.
    if (it == textures_.end() || !rgba || SDL_QueryTexture(it->second, nullptr, nullptr, &width, &height) != 0 ||
        firstRow < 0 || rows < 1 || firstRow + rows > height) {
        return false;
    }
    const SDL_Rect band{0, firstRow, width, rows};
    // rgba points at the first row of the band, not at the first row of the whole picture.
    if (SDL_UpdateTexture(it->second, &band, rgba, width * 4) != 0) {
        platformLog(LogPriority::Error, kLogTag, "SDL texture upload: %s", SDL_GetError());
        return false;
    }
    return true;
}

// An unknown handle is ignored, so destroying the same one twice does no harm.
void SdlBackend::destroyTexture(TextureHandle handle) {
    auto it = textures_.find(handle);
    if (it == textures_.end()) return;
    SDL_DestroyTexture(it->second);
    textures_.erase(it);
}

void SdlBackend::beginFrame(Color4B clearColor) {
    if (!renderer_) return;
    // Clip and blend mode stay set on the renderer between calls, so what the last batch left is
    // reset before the target is filled.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, clearColor.r, clearColor.g, clearColor.b, clearColor.a);
    SDL_RenderClear(renderer_);
}

// Sets clip and blend for its own batch, so batches do not depend on the state left by the one
// before.
void SdlBackend::drawTriangles(const DrawBatch& batch) {
    if (!renderer_ || batch.vertexCount <= 0 || batch.indexCount <= 0) return;
    SDL_Texture* texture = nullptr;
    if (batch.texture != 0) {
        auto it = textures_.find(batch.texture);
        if (it == textures_.end()) return;  // not ours (a texture of a backend that has gone)
        texture = it->second;
    }
    if (batch.clipped) {
        // An empty clip would show nothing, so the batch is dropped.
        if (batch.clip.w <= 0 || batch.clip.h <= 0) return;
        const SDL_Rect clip{batch.clip.x, batch.clip.y, batch.clip.w, batch.clip.h};
        SDL_RenderSetClipRect(renderer_, &clip);
    } else {
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
    const SDL_BlendMode mode = toSdl(batch.blend);
    // SDL takes the blend mode from the texture when there is one and from the renderer's draw
    // state otherwise, so the mode goes to whichever applies. A refused mode becomes alpha
    // blending.
    if (texture) {
        if (SDL_SetTextureBlendMode(texture, mode) != 0) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    } else if (SDL_SetRenderDrawBlendMode(renderer_, mode) != 0) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
    const Vertex* vertices = batch.vertices;
    // Rounds a copy and leaves the batch's own vertices alone; the member vector keeps its storage
    // from batch to batch. An edge at x = 10.4 shared by two quads becomes 10 in both, so no gap
    // opens between them.
    if (software_) {
        // Shared corners round alike, so meshes stay closed.
        snapped_.assign(batch.vertices, batch.vertices + batch.vertexCount);
        for (Vertex& v : snapped_) {
            v.x = std::round(v.x);
            v.y = std::round(v.y);
        }
        vertices = snapped_.data();
    }
    SDL_RenderGeometry(renderer_, texture, reinterpret_cast<const SDL_Vertex*>(vertices), batch.vertexCount,
                       batch.indices, batch.indexCount);
}

void SdlBackend::endFrame() {
    if (!renderer_) return;
    SDL_RenderSetClipRect(renderer_, nullptr);
    // The picture has to be read before presenting, since the back buffer's content is undefined
    // afterwards. The request is cleared first, so one request yields one picture. Off-screen,
    // capture() reads the surface directly.
    if (captureRequested_ && !surface_) {
        captureRequested_ = false;
        captured_ = readRenderer();
    }
    SDL_RenderPresent(renderer_);
    // Counted before the handler runs. run() compares this number around advance() to learn
    // whether a frame was shown.
    ++presented_;
    if (onPresent_) onPresent_();
}

double SdlBackend::clockSeconds() const {
    // The counter's starting point is arbitrary, so only differences between two readings mean
    // anything.
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

void SdlBackend::setTextInputActive(bool active) {
    if (active == textInput_) return;
    textInput_ = active;
    if (active) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

// --- Pictures ---------------------------------------------------------------------------

std::optional<Image> SdlBackend::readRenderer() const {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w < 1 || h < 1) return std::nullopt;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    // SDL converts from the renderer's own format to RGBA32 here, with rows packed at w * 4 bytes.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4) != 0) {
        platformLog(LogPriority::Error, kLogTag, "SDL read pixels: %s", SDL_GetError());
        return std::nullopt;
    }
    return Image::fromPixels(w, h, std::move(pixels));
}

std::optional<Image> SdlBackend::capture() const {
    // In a window this is the picture endFrame stored, empty until a requested capture has
    // succeeded.
    if (!surface_) return captured_;
    // SDL queues draw commands; without the flush the surface could lack the latest triangles.
    SDL_RenderFlush(renderer_);
    if (SDL_MUSTLOCK(surface_)) SDL_LockSurface(surface_);
    std::optional<Image> image =
        imageFromRows(surface_->w, surface_->h, static_cast<const std::uint8_t*>(surface_->pixels), surface_->pitch);
    if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
    return image;
}

// --- Input and the loop -----------------------------------------------------------------

int SdlBackend::fingerTouchId(std::int64_t finger) {
    // Inserts when the finger is new and otherwise finds its id. Ids are not reused: two fingers
    // get 1 and 2, and if the first lifts and touches again it gets 3, because handleEvent erases
    // it on release.
    auto [it, added] = fingers_.try_emplace(finger, nextFinger_);
    if (added) ++nextFinger_;
    return it->second;
}

void SdlBackend::handleKey(const SDL_Event& event) {
    const SDL_Keycode key = event.key.keysym.sym;
    Stage& stage = Stage::instance();
    // While a text entry is open no key gets past this block, so typing a letter does not also
    // trigger a game key. Typed characters arrive separately as SDL_TEXTINPUT.
    if (textInput_) {
        switch (key) {
            // Backspace accepts key repeat, so holding it keeps deleting. Commit and cancel ignore
            // repeats, so a held key acts once.
            case SDLK_BACKSPACE: stage.injectTextBackspace(); return;
            case SDLK_RETURN:
            case SDLK_KP_ENTER:
                if (!event.key.repeat) stage.injectTextCommit();
                return;
            case SDLK_ESCAPE:
            case SDLK_AC_BACK:
                if (!event.key.repeat) stage.injectTextCancel();
                return;
            default: return;
        }
    }
    if ((key == SDLK_ESCAPE || key == SDLK_AC_BACK) && !event.key.repeat) {
        stage.injectBackKey();
        return;
    }
    // Also stops a repeated Escape, which the test above lets through.
    if (event.key.repeat) return;
    switch (key) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER: stage.injectKey(Key::Enter); break;
        case SDLK_UP: stage.injectKey(Key::Up); break;
        case SDLK_DOWN: stage.injectKey(Key::Down); break;
        case SDLK_LEFT: stage.injectKey(Key::Left); break;
        case SDLK_RIGHT: stage.injectKey(Key::Right); break;
        case SDLK_SPACE: stage.injectKey(Key::Space); break;
        case SDLK_TAB: stage.injectKey(Key::Tab); break;
        case SDLK_PAGEUP: stage.injectKey(Key::PageUp); break;
        case SDLK_PAGEDOWN: stage.injectKey(Key::PageDown); break;
        default:
            // SDL's codes for a to z are consecutive, so the distance from SDLK_a gives the
            // letter: SDLK_c is 2 further, hence 'c'.
            if (key >= SDLK_a && key <= SDLK_z) stage.injectKey(keyForLetter(static_cast<char>('a' + (key - SDLK_a))));
            break;
    }
}

void SdlBackend::handleEvent(const SDL_Event& event) {
    Stage& stage = Stage::instance();
    // Mouse events are in window points; the Stage wants renderer pixels.
    float sx = 1.0f, sy = 1.0f;
    // A window 800 points wide with 1600 pixels gives sx = 2, so a click at x = 100 lands at 200.
    // Off-screen the scale stays 1, and pushed mouse events count as pixels.
    if (window_) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        const Size px = windowSize();
        if (ww > 0 && wh > 0) {
            sx = px.width / static_cast<float>(ww);
            sy = px.height / static_cast<float>(wh);
        }
    }
    switch (event.type) {
        // Just sets the flag; pumpEvents still empties the queue and then returns false.
        case SDL_QUIT: quit_ = true; break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_RESIZED) {
                refreshFrameSize();
                stage.setNeedsRedraw();
            } else if (event.window.event == SDL_WINDOWEVENT_EXPOSED) {
                stage.setNeedsRedraw();
            } else if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                setForeground(false);
            } else if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_SHOWN) {
                setForeground(true);
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND: setForeground(false); break;
        case SDL_APP_DIDENTERFOREGROUND: setForeground(true); break;
        case SDL_MOUSEBUTTONDOWN:
            // Mouse events SDL derives from a finger are dropped, as the finger events already
            // make that touch. mouseDown_ pairs one beginning with one end, and motion without the
            // button is ignored.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || mouseDown_) break;
            mouseDown_ = true;
            stage.injectTouchBegan(kMouseTouchId, Vec2(event.button.x * sx, event.button.y * sy));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
            stage.injectTouchMoved(kMouseTouchId, Vec2(event.motion.x * sx, event.motion.y * sy));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
            mouseDown_ = false;
            stage.injectTouchEnded(kMouseTouchId, Vec2(event.button.x * sx, event.button.y * sy));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions run from 0 to 1 across the window, so they are multiplied by the
            // pixel size and need no sx or sy: 0.5 of 1600 pixels is 800.
            const Size px = windowSize();
            const Vec2 p(event.tfinger.x * px.width, event.tfinger.y * px.height);
            const int id = fingerTouchId(static_cast<std::int64_t>(event.tfinger.fingerId));
            if (event.type == SDL_FINGERDOWN) {
                stage.injectTouchBegan(id, p);
            } else if (event.type == SDL_FINGERMOTION) {
                stage.injectTouchMoved(id, p);
            } else {
                stage.injectTouchEnded(id, p);
                // Forgotten after the end was injected, which still needed the id.
                fingers_.erase(static_cast<std::int64_t>(event.tfinger.fingerId));
            }
            break;
        }
        case SDL_KEYDOWN: handleKey(event); break;
        case SDL_MOUSEWHEEL: {
            // Natural scrolling reports the wheel flipped; the steps are as the player turned it.
            float steps = event.wheel.preciseY != 0 ? event.wheel.preciseY : static_cast<float>(event.wheel.y);
            // A flipped wheel reporting -1 becomes 1 step.
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
            if (steps != 0) stage.injectWheel(steps);
            break;
        }
        case SDL_TEXTINPUT:
            if (textInput_) stage.injectText(event.text.text);
            break;
        default: break;
    }
}

void SdlBackend::setForeground(bool foreground) {
    // Several events can announce the same change, for instance restored and shown; the handler
    // hears of it once.
    if (foreground == foreground_) return;
    foreground_ = foreground;
    if (!onForeground_) return;
    // Called through a copy because the handler may replace onForeground_ while it runs, which
    // would destroy the function being executed.
    const std::function<void(bool)> handler = onForeground_;
    handler(foreground);
}

bool SdlBackend::pumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handleEvent(event);
    return !quit_;
}

// Ignores the quit result; a caller stepping by hand checks quitRequested().
void SdlBackend::step(float dt) {
    pumpEvents();
    Stage::instance().advance(dt);
}

void SdlBackend::run() {
    Stage& stage = Stage::instance();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    auto now = [frequency] { return static_cast<double>(SDL_GetPerformanceCounter()) / frequency; };
    double last = now();
    double deadline = last;
    double statsFrom = last;
    // Raises the limit on the next dt. After a chosen sleep of 3 s, a frame 3.1 s after the last
    // gets the full 3.1, as the limit is 3.25; a 3 s stall without a sleep counts as 0.25.
    double slept = 0.0;  // how long the loop chose to wait for the frame now due
    int statsFrames = 0;
    FrameCpuLog cpuLog;  // written when the loop ends, if asked for
    while (pumpEvents() && !stage.hasEnded()) {
        const double start = now();
        // With the statistics switch on, the frame rate goes to the log now and then.
        ++statsFrames;
        if (start - statsFrom >= kStatsSeconds) {
            if (stage.isDisplayStats()) {
                platformLog(LogPriority::Info, kLogTag, "%.1f fps", statsFrames / (start - statsFrom));
            }
            // Restarted even with the display off, so switching it on does not average over a long
            // stretch gone by.
            statsFrom = start;
            statsFrames = 0;
        }
        // A wait chosen by the loop is time that passed; only a stall beyond it is cut.
        const double dt = std::min(start - last, slept + kLongestFrame);
        last = start;
        slept = 0.0;
        const std::uint64_t presented = presented_;
        const double cpu = cpuLog.active() ? FrameCpuLog::threadCpuMs() : 0.0;
        stage.advance(static_cast<float>(dt));
        // A pass that presented nothing is left out of the CPU record.
        if (cpuLog.active() && presented_ != presented) {
            cpuLog.record(FrameCpuLog::threadCpuMs() - cpu, FrameCpuLog::runningSceneKind());
        }
        // advance() may have ended the Stage. Going on to the wait below could then block until
        // some event arrives.
        if (stage.hasEnded()) break;
        // Kept at 1 ms or more, so a zero interval cannot make the loop spin without pause.
        const double interval = std::max(stage.getAnimationInterval(), 0.001);
        // Seconds until the Stage next has work; negative means nothing is scheduled.
        const double due = stage.secondsUntilDue();
        const double end = now();
        // With an interval of 0.0167, a due time of 0.01 is paced as a normal frame, while 0.5
        // goes to the event wait below.
        if (due >= 0.0 && due <= interval) {
            // Something runs every frame: sleep out the rest of the frame (vsync may
            // already have used it up).
            deadline += interval;
            // With a 16 ms interval and the deadline now at 116 ms, ending at 120 keeps 116, so
            // the next frame makes up the 4 ms. Ending at 140 is beyond 132, so the deadline moves
            // to 140.
            if (end > deadline + interval) deadline = end;  // far behind: do not race to catch up
            const double rest = deadline - end;
            // Cut to whole milliseconds: 8.7 ms left sleeps 8. The deadline advances by the exact
            // interval, so these cuts do not add up.
            if (rest > 0.001) SDL_Delay(static_cast<Uint32>(rest * 1000.0));
            continue;
        }
        // Nothing on screen can change before the next timed callback (or, with none, the
        // next event): sleep in SDL's event wait until then.
        SDL_Event event;
        // The timeout is rounded up, 30.4 ms to 31, so the loop does not wake just before the
        // callback is due and go round again for nothing.
        const bool woken = due < 0.0 ? SDL_WaitEvent(&event) == 1
                                     : SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil(due * 1000.0))) == 1;
        // The wait has already taken this event off the queue, so the next pumpEvents would not
        // see it.
        if (woken) handleEvent(event);
        slept = now() - end;
        // Pacing starts afresh after a wait, since the old deadline lies in the past by the time
        // slept.
        deadline = now();
    }
}

// The handler is installed after a successful launch, so a failed one leaves the previous handler
// in place. It holds a reference to app, which must therefore live until the loop returns.
bool SdlBackend::run(Application& app) {
    if (!app.applicationDidFinishLaunching()) return false;
    setForegroundHandler([&app](bool foreground) {
        if (foreground) {
            app.applicationWillEnterForeground();
        } else {
            app.applicationDidEnterBackground();
        }
    });
    run();
    setForegroundHandler({});  // the application may go before this backend
    return true;
}

}  // namespace stage
