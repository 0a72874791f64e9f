#pragma once
// Delivers the back key (Android's back button, Escape on the desktop) to every
// registered handler, in registration order. Layers register while on screen with their
// back-key switch on; a dialog switches its parent's off while it is up.
// Handlers are borrowed and must be removed before they are destroyed (one that is a
// RefCounted object is held during its call); changes during a delivery are safe (a
// removed handler is not called, one added waits for the next key).
// Main thread only.

#include <cstddef>
#include <vector>

namespace stage {

class BackKeyHandler {
public:
    virtual ~BackKeyHandler() = default;
    virtual void keyBackClicked() = 0;
};

class BackKeyDispatcher {
public:
    static BackKeyDispatcher& shared();

    void addHandler(BackKeyHandler* handler);
    void removeHandler(BackKeyHandler* handler);
    void removeAllHandlers();
    bool hasHandler(const BackKeyHandler* handler) const;
    std::size_t handlerCount() const;

    void dispatchBack();

private:
    struct Entry {
        BackKeyHandler* handler;
        bool dead;
    };
    std::vector<Entry> entries_;
    int depth_ = 0;
};

}  // namespace stage
