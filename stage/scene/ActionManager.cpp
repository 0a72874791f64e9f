#include "stage/scene/ActionManager.h"

#include <algorithm>

#include "stage/scene/Action.h"
#include "stage/base/Log.h"
#include "stage/scene/Node.h"
#include "stage/base/Ref.h"

namespace stage {

struct ActionManager::Entry {
    Ref<Action> action;
    bool dead = false;
    bool fresh = false;  // added during the running pass: steps from the next one
};

struct ActionManager::Record {
    Ref<Node> target;
    std::vector<Entry> entries;
    std::size_t live = 0;
    bool paused = false;
};

ActionManager::ActionManager() = default;

bool ActionManager::hasUnpausedActions() const {
    for (const auto& record : records_) {
        if (!record->paused && record->live > 0) return true;
    }
    return false;
}

ActionManager::~ActionManager() { removeAllActions(); }

ActionManager& ActionManager::shared() {
    // Never destroyed: actions still running at exit stay reachable.
    static ActionManager* manager = new ActionManager();
    return *manager;
}

ActionManager::Record* ActionManager::recordFor(const Node* target) const {
    auto it = byTarget_.find(target);
    return it == byTarget_.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        STAGE_LOG_ERROR_AT("stage/ActionManager");
        return;
    }
    if (running_.count(action)) {
        // One action object runs on one node at a time; make a copy for another node.
        STAGE_LOG_ERROR_AT("stage/ActionManager");
        return;
    }
    Record* record = recordFor(target);
    if (!record) {
        records_.push_back(std::make_unique<Record>());
        record = records_.back().get();
        record->target = target;
        byTarget_[target] = record;
    }
    record->paused = paused;
    record->entries.push_back(Entry{action, false, inPass_});
    ++record->live;
    running_[action] = record;
    action->startWithTarget(target);
}

void ActionManager::removeEntry(Record& record, Entry& entry) {
    if (entry.dead) return;
    entry.dead = true;
    --record.live;
    running_.erase(entry.action.get());
    needsSweep_ = true;
    // Keep the action alive across its stop(), then drop it with the sweep.
    ++depth_;
    entry.action->stop();
    --depth_;
}

void ActionManager::removeAction(Action* action) {
    ++depth_;
    auto it = running_.find(action);
    if (it != running_.end()) {
        Record& record = *it->second;
        for (Entry& e : record.entries) {
            if (e.action.get() == action && !e.dead) {
                removeEntry(record, e);
                break;
            }
        }
    }
    leave();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    ++depth_;
    if (Record* record = recordFor(target)) {
        for (std::size_t i = 0; i < record->entries.size(); ++i) {
            Entry& e = record->entries[i];
            if (!e.dead && e.action->getTag() == tag) {
                removeEntry(*record, e);
                break;
            }
        }
    }
    leave();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    ++depth_;
    if (Record* record = recordFor(target)) {
        // By index: a stop() may add actions to this target, which must survive.
        const std::size_t n = record->entries.size();
        for (std::size_t i = 0; i < n; ++i) removeEntry(*record, record->entries[i]);
    }
    leave();
}

void ActionManager::removeAllActions() {
    ++depth_;
    const std::size_t n = records_.size();
    for (std::size_t r = 0; r < n; ++r) {
        Record& record = *records_[r];
        const std::size_t m = record.entries.size();
        for (std::size_t i = 0; i < m; ++i) removeEntry(record, record.entries[i]);
    }
    leave();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (Record* record = recordFor(target)) {
        for (const Entry& e : record->entries) {
            if (!e.dead && e.action->getTag() == tag) return e.action.get();
        }
    }
    return nullptr;
}

std::size_t ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    Record* record = recordFor(target);
    return record ? record->live : 0;
}

bool ActionManager::isRunning(const Action* action) const { return running_.count(action) != 0; }

void ActionManager::pauseTarget(Node* target) {
    if (Record* record = recordFor(target)) record->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Record* record = recordFor(target)) record->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const {
    Record* record = recordFor(target);
    return record && record->paused;
}

void ActionManager::update(float dt) {
    if (inPass_) {
        STAGE_LOG_ERROR_AT("stage/ActionManager");
        return;
    }
    inPass_ = true;
    ++depth_;
    // Counts taken before the pass: what is added during it waits for the next one.
    // Indexes stay valid because nothing is erased until the sweep.
    const std::size_t targets = records_.size();
    for (std::size_t r = 0; r < targets; ++r) {
        Record* record = records_[r].get();
        if (record->paused || record->live == 0) continue;
        const std::size_t n = record->entries.size();
        for (std::size_t i = 0; i < n; ++i) {
            // Re-read each time: a step may add actions and move the vector.
            if (record->entries[i].dead || record->entries[i].fresh) continue;
            Ref<Action> action = record->entries[i].action;
            action->step(dt);
            if (record->entries[i].dead) continue;  // removed by its own step
            if (action->isDone()) removeEntry(*record, record->entries[i]);
            if (record->paused) break;  // a step paused its own target
        }
    }
    inPass_ = false;
    for (auto& record : records_) {
        for (Entry& e : record->entries) e.fresh = false;
    }
    leave();
}

void ActionManager::leave() {
    // Records are swept only when no loop of ours is running further up the stack.
    if (--depth_ == 0) sweep();
}

void ActionManager::sweep() {
    if (!needsSweep_) return;
    needsSweep_ = false;
    // Moved out first: dropping the last reference on an action or a node may run
    // destructors that call back into this manager.
    std::vector<Ref<Action>> droppedActions;
    std::vector<std::unique_ptr<Record>> droppedRecords;
    for (auto& record : records_) {
        auto& entries = record->entries;
        for (Entry& e : entries) {
            if (e.dead) droppedActions.push_back(std::move(e.action));
        }
        entries.erase(std::remove_if(entries.begin(), entries.end(), [](const Entry& e) { return e.dead; }),
                      entries.end());
        if (entries.empty()) {
            byTarget_.erase(record->target.get());
            droppedRecords.push_back(std::move(record));
        }
    }
    records_.erase(std::remove(records_.begin(), records_.end(), nullptr), records_.end());
    droppedActions.clear();
    droppedRecords.clear();
}

}  // namespace stage
