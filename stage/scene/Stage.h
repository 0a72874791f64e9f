#pragma once
// The one owner of the main loop: the design resolution and how it fits the window, the
// running scene and its replacement (directly or through a transition), pause, resume and
// end, input from the backend, and the frame itself.
//
// A frame (`advance(dt)`), in order:
//   1. input queued by the backend since the last frame: touches, the back key, text;
//   2. unless paused: completions of asynchronous loads, the scheduler (updates and
//      keyed callbacks), then the actions;
//   3. a scene replacement asked for since the last frame takes effect;
//   4. the draw pass over the running scene, handed to the backend, when anything that
//      frame shows has changed since the last one drawn (see RedrawFlag): input, a scene
//      switch or transition, a node on screen changed by an update, an action, a loaded
//      texture or the caller; a still scene draws nothing;
//   5. the release pool drains.
//
// A backend with a real loop asks secondsUntilDue() after a frame: at once (the next
// frame at the interval) while anything runs per frame, or the wait until the next timed
// callback, or no time at all (wait for input) when nothing is registered.
//
// Scene replacement without a transition: the old scene's onExitTransitionDidStart,
// onExit and cleanup, then the new scene's onEnter and onEnterTransitionDidFinish. With a
// transition: at its start the old scene's onExitTransitionDidStart and the new scene's
// onEnter; at its end the old scene's onExit and cleanup and the new scene's
// onEnterTransitionDidFinish. Touches are off while a transition runs.
//
// The back key goes to nobody while scenes change hands: from the moment a replacement is
// asked for (a key later in the same frame's input) until its transition has ended. A key
// pressed then is dropped, not kept for the incoming scene.
//
// Coordinates: design space (origin bottom-left) is what the game uses; the window is in
// pixels (origin top-left). With the exact-fit policy the design area is stretched over
// the whole window on each axis independently.
//
// Main thread only.

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "stage/base/Color.h"
#include "stage/scene/DrawList.h"
#include "stage/base/Geometry.h"
#include "stage/base/Ref.h"
#include "stage/input/KeyDispatcher.h"
#include "stage/input/TextInput.h"
#include "stage/input/Touch.h"

namespace stage {

class Backend;
class Scene;
class TransitionScene;

enum class FitPolicy {
    ExactFit,  // stretch each axis over the window
    ShowAll,   // keep proportions, whole design area visible (bars on two sides)
};

class Stage {
public:
    static Stage& instance();

    // The backend is borrowed; it detaches itself (attachBackend(nullptr)) before it goes.
    void attachBackend(Backend* backend);
    Backend* getBackend() const { return backend_; }

    // --- Sizes ------------------------------------------------------------------------
    void setDesignResolution(Size design, FitPolicy policy);
    Size getDesignSize() const { return design_; }
    FitPolicy getFitPolicy() const { return policy_; }
    // The window's size in design units: the design size.
    Size getWinSize() const { return design_; }
    // The window in pixels. A backend reports changes with setFrameSize.
    Size getFrameSize() const { return frame_; }
    void setFrameSize(Size frame);
    // Pixels per design unit on each axis.
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    Vec2 windowToDesign(Vec2 windowPoint) const;
    Vec2 designToWindow(Vec2 designPoint) const;

    // --- Loop ---------------------------------------------------------------------------
    void setAnimationInterval(double seconds) { interval_ = seconds; }
    double getAnimationInterval() const { return interval_; }
    // The frame-statistics overlay switch (kept for backends that draw one).
    void setDisplayStats(bool on) { displayStats_ = on; }
    bool isDisplayStats() const { return displayStats_; }
    void setClearColor(Color4B color);

    // Runs one frame of `dt` seconds (see the file comment).
    void advance(float dt);
    std::uint64_t getFrameCount() const { return frames_; }
    // Frames whose draw pass ran (the others changed nothing on screen).
    std::uint64_t getDrawnFrameCount() const { return drawnFrames_; }
    // Forces the next frame to be drawn (a backend whose window was exposed or resized).
    void setNeedsRedraw();
    // 0 when the next frame has work (anything per frame, an action, input, a change to
    // draw, a load under way); otherwise the seconds until the next timed callback, or a
    // negative number when only input can change anything (nothing registered, paused).
    double secondsUntilDue() const;
    // Checking mode for tests: a frame that draws nothing still builds its draw list and
    // compares it with the last one drawn. A difference is a change that did not ask for a
    // redraw: it is counted, logged and drawn.
    void setRedrawCheck(bool on) { redrawCheck_ = on; }
    std::uint64_t getStaleFrameCount() const { return staleFrames_; }
    // The draw pass of the last frame.
    const DrawList& getLastDrawList() const { return drawList_; }

    // Stops per-frame time (updates, actions, loads); input and drawing go on.
    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    // Takes the running scene off screen and asks the backend's loop to stop.
    void end();
    bool hasEnded() const { return ended_; }
    // end(), then every engine service back to its state at start: scheduler, actions,
    // dispatchers, texture cache, release pool, sizes. For tests and restarts.
    void reset();

    // --- Scenes ---------------------------------------------------------------------
    // The first scene, on screen at once.
    void runWithScene(Scene* scene);
    // Replaces the running scene at the next frame; `scene` may be a transition.
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return running_.get(); }
    // The scene being shown when a transition runs (its incoming scene), else the
    // running scene.
    Scene* getVisibleScene() const;
    bool isInTransition() const;

    // --- Input from the backend (window pixels; queued for the next frame) ------------
    void injectTouchBegan(int id, Vec2 windowPoint);
    void injectTouchMoved(int id, Vec2 windowPoint);
    void injectTouchEnded(int id, Vec2 windowPoint);
    void injectTouchCancelled(int id, Vec2 windowPoint);
    void injectBackKey();
    // A keyboard key and wheel steps (desktop play; dropped while a text entry is open or
    // a transition runs).
    void injectKey(Key key);
    void injectWheel(float steps);
    // Text for the open entry: typed characters, one character removed, confirm, cancel.
    void injectText(const std::string& utf8);
    void injectTextBackspace();
    void injectTextCommit();
    void injectTextCancel();

    // --- Text entry -------------------------------------------------------------------
    void openTextInput(const TextInputRequest& request, TextInputHandler* handler);
    // Closes the entry of `handler` (if it is the open one) without telling it.
    void closeTextInput(TextInputHandler* handler);
    bool isTextInputOpen() const { return textHandler_ != nullptr; }
    const std::string& getInputText() const { return inputText_; }

private:
    friend class TransitionScene;

    enum class EventKind { TouchBegan, TouchMoved, TouchEnded, TouchCancelled, Back, Key, Wheel, Text, Backspace, Commit, Cancel };
    struct Event {
        EventKind kind;
        int id = 0;
        Vec2 point;
        std::string text;
        float amount = 0;
    };

    Stage();
    void updateScale();
    void processInput();
    void processTouch(const Event& e);
    void processText(const Event& e);
    void processKey(const Event& e);
    void switchScene();
    void transitionFinished(TransitionScene* transition);
    void drawFrame();
    void checkStillFrame();
    AffineTransform designToWindowTransform() const;
    // The drawing surface in window pixels.
    PixelRect windowPixels() const;

    Backend* backend_ = nullptr;
    Size design_{1024.0f, 600.0f};
    Size frame_{1024.0f, 600.0f};
    FitPolicy policy_ = FitPolicy::ExactFit;
    float scaleX_ = 1.0f, scaleY_ = 1.0f;
    Vec2 viewOrigin_;  // window pixels of the design area's top-left corner (ShowAll bars)
    double interval_ = 1.0 / 60.0;
    bool displayStats_ = false;
    Color4B clearColor_{0, 0, 0, 255};

    Ref<Scene> running_;
    Ref<Scene> next_;
    bool nextIsTransitionEnd_ = false;
    bool paused_ = false;
    bool ended_ = false;
    std::uint64_t frames_ = 0;
    std::uint64_t drawnFrames_ = 0;
    bool redrawCheck_ = false;
    std::uint64_t staleFrames_ = 0;

    std::deque<Event> events_;
    std::unordered_map<int, Touch> touches_;

    TextInputHandler* textHandler_ = nullptr;
    TextInputRequest textRequest_;
    std::string inputText_;

    DrawList drawList_;
};

}  // namespace stage
