#pragma once
// The seam between nodes and the actions that change them over time (moves, fades,
// sequences...). An action runs on one node at a time through the ActionManager:
// startWithTarget when it begins, step(dt) every unpaused frame until isDone(), then
// stop() — also when it is removed before it is done. Concrete kinds build on this base.
//
// The target is borrowed: the action manager holds a reference on the node for as long
// as any of its actions runs.

#include "stage/base/RefCounted.h"

namespace stage {

class Node;

class Action : public RefCounted {
public:
    static constexpr int kInvalidTag = -1;

    // Called by the action manager when the action starts running on `target`.
    virtual void startWithTarget(Node* target);
    // Called once when the action stops running (finished or removed); clears the target.
    virtual void stop();
    // Advances by `dt` seconds.
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;

    Node* getTarget() const { return target_; }
    // The node the action was started on; kept after stop() for composite actions.
    Node* getOriginalTarget() const { return originalTarget_; }
    // For composite actions that drive an inner action on another node.
    void setTarget(Node* target) { target_ = target; }

    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Action() = default;

private:
    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;
    int tag_ = kInvalidTag;
};

}  // namespace stage
