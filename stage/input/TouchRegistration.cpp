/*
 * Turns two switches, attached and enabled, into at most one registration with the shared
 * TouchDispatcher. Setters store the new state and call update, which compares the wanted state
 * with registered_ and adds or removes the handler only on a difference, so repeated calls change
 * nothing.
 */
#include "stage/input/TouchRegistration.h"

#include "stage/input/TouchDispatcher.h"

namespace stage {

TouchRegistration::TouchRegistration(TouchHandler* handler, int priority, bool swallows)
    : handler_(handler), priority_(priority), swallows_(swallows) {}

TouchRegistration::~TouchRegistration() {
    if (registered_) TouchDispatcher::shared().removeHandler(handler_);
}

void TouchRegistration::attach() {
    attached_ = true;
    update();
}

void TouchRegistration::detach() {
    attached_ = false;
    update();
}

void TouchRegistration::setEnabled(bool enabled) {
    enabled_ = enabled;
    update();
}

void TouchRegistration::setPriority(int priority) {
    if (priority == priority_) return;
    priority_ = priority;
    if (registered_) {
        // The dispatcher keeps a handler's first priority: take it out and put it back.
        TouchDispatcher::shared().removeHandler(handler_);
        // Cleared so that update sees a difference and adds the handler again, now behind others
        // of the same priority.
        registered_ = false;
    }
    update();
}

void TouchRegistration::update() {
    const bool wanted = attached_ && enabled_;
    if (wanted == registered_) return;
    if (wanted) {
        TouchDispatcher::shared().addTargetedHandler(handler_, priority_, swallows_);
    } else {
        TouchDispatcher::shared().removeHandler(handler_);
    }
    registered_ = wanted;
}

}  // namespace stage
