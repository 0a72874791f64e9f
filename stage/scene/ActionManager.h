#pragma once
// Runs the actions of every node, once per frame, in the order their targets got their
// first action and, per target, in the order the actions were added. Holds a reference on
// each running action and on its target. Pausing is by target.
//
// Safe under changes during its pass: an action added while the pass runs starts stepping
// on the next pass; an action removed (or whose target's actions are all removed) is
// stopped at once and not stepped again. Main thread only.

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace stage {

class Action;
class Node;

class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // The process's action manager, the one the Stage advances each frame.
    static ActionManager& shared();

    // Starts `action` on `target`. `paused` becomes the target's pause state. An action
    // that is already running (on any target) is not started again.
    void addAction(Action* action, Node* target, bool paused);

    // Stops and removes one action; nothing happens when it is not running.
    void removeAction(Action* action);
    // Stops and removes the first running action of `target` with this tag.
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();

    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t numberOfRunningActionsInTarget(const Node* target) const;
    bool isRunning(const Action* action) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

    // Whether the next pass would step an action (one of a target that is not paused).
    bool hasUnpausedActions() const;

    // Steps every unpaused action once.
    void update(float dt);

private:
    struct Entry;
    struct Record;

    Record* recordFor(const Node* target) const;
    void removeEntry(Record& record, Entry& entry);
    void leave();
    void sweep();

    std::vector<std::unique_ptr<Record>> records_;  // order of first action
    std::unordered_map<const Node*, Record*> byTarget_;
    std::unordered_map<const Action*, Record*> running_;
    bool inPass_ = false;
    int depth_ = 0;  // our loops on the stack; the sweep waits for 0
    bool needsSweep_ = false;
};

}  // namespace stage
