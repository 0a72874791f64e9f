#pragma once
// A scene that stands in for the running scene while it hands over to the next one over
// a few seconds. The Stage starts it (the outgoing scene's onExitTransitionDidStart, then
// the incoming scene's onEnter) and it ends itself after its duration (the outgoing
// scene's onExit and cleanup, then the incoming scene's onEnterTransitionDidFinish); the
// incoming scene then becomes the running scene. Both scenes are held, not children.
// Subclasses draw the hand-over through onStart/onProgress/onFinish and visit.

#include "stage/scene/Scene.h"

namespace stage {

class TransitionScene : public Scene {
public:
    Scene* getInScene() const { return in_.get(); }
    Scene* getOutScene() const { return out_.get(); }
    float getDuration() const { return duration_; }
    // 0 at the start, 1 at the end.
    float getProgress() const;
    bool isFinished() const { return finished_; }

    // Ends the hand-over now (the Stage does this when another replacement comes first).
    void finish();

    void update(float dt) override;
    // The incoming scene, then the outgoing one over it.
    void visit(DrawList& list) override;

protected:
    TransitionScene() = default;
    bool initWithDuration(float seconds, Scene* in);

    virtual void onStart() {}
    virtual void onProgress(float) {}
    virtual void onFinish() {}

private:
    friend class Stage;
    // Called by the Stage when the transition becomes the running scene.
    void start(Scene* out);

    Ref<Scene> in_;
    Ref<Scene> out_;
    float duration_ = 0.0f;
    float elapsed_ = 0.0f;
    bool started_ = false;
    bool finished_ = false;
};

}  // namespace stage
