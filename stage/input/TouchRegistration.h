#pragma once
// A targeted handler's place in the TouchDispatcher, owned by the handler as a member.
// The handler is registered exactly while it is on screen (between `attach` and `detach`,
// which a node calls from onEnter and onExit) and enabled; changing the priority or the
// enablement re-registers it as needed, and the destructor removes it, so a widget never
// writes that bookkeeping itself and never stays behind in the dispatcher.
//
// The handler is borrowed and must outlive the registration (as a member, it does).
// Main thread only, like the dispatcher.

#include "stage/input/TouchHandler.h"

namespace stage {

class TouchDispatcher;

class TouchRegistration {
public:
    TouchRegistration(TouchHandler* handler, int priority, bool swallows);
    ~TouchRegistration();
    TouchRegistration(const TouchRegistration&) = delete;
    TouchRegistration& operator=(const TouchRegistration&) = delete;

    // On screen or off it (the owner's onEnter and onExit).
    void attach();
    void detach();
    bool isAttached() const { return attached_; }

    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    void setPriority(int priority);
    int getPriority() const { return priority_; }

    // Whether the dispatcher holds the handler now.
    bool isRegistered() const { return registered_; }

private:
    void update();

    TouchHandler* handler_;
    int priority_;
    bool swallows_;
    bool enabled_ = true;
    bool attached_ = false;
    bool registered_ = false;
};

}  // namespace stage
