/*
 * Tracks the node an action drives, from start to stop.
 */
#include "stage/scene/Action.h"

namespace stage {

void Action::startWithTarget(Node* target) {
    target_ = target;
    originalTarget_ = target;
}

void Action::stop() { target_ = nullptr; }

}  // namespace stage
