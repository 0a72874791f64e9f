#pragma once
// Delivers keyboard keys and the mouse wheel, for desktop play: a handler registered with
// a priority is asked in priority order (lower first; equal priorities in registration
// order) and the first that takes the key (returns true) ends its delivery.
//
// The Stage drops keys while a text entry is open (typing belongs to the entry) and during
// a scene transition; the back key (Escape) is not a key here but goes to the
// BackKeyDispatcher.
// Handlers are borrowed and must be removed before they are destroyed (one that is a
// RefCounted object is held during its call); changes during a delivery are safe (a
// removed handler is not called, one added waits for the next key).
// Main thread only.

#include <cstddef>
#include <vector>

namespace stage {

// Letters are their upper-case ASCII codes (Key('F')); see keyForLetter.
enum class Key : int {
    Unknown = 0,
    Enter = 1,
    Up = 2,
    Down = 3,
    Left = 4,
    Right = 5,
    Space = 6,
    Tab = 7,
    PageUp = 8,
    PageDown = 9,
};

// The key of a letter 'a'..'z' or 'A'..'Z'; Unknown for anything else.
Key keyForLetter(char c);

class KeyHandler {
public:
    virtual ~KeyHandler() = default;
    virtual bool onKeyPressed(Key key) = 0;
    // Wheel steps: positive away from the player (up), negative towards.
    virtual bool onWheel(float /*steps*/) { return false; }
};

class KeyDispatcher {
public:
    static KeyDispatcher& shared();

    // A handler already registered keeps its first priority.
    void addHandler(KeyHandler* handler, int priority);
    void removeHandler(KeyHandler* handler);
    void removeAllHandlers();
    bool hasHandler(const KeyHandler* handler) const;

    // True when a handler took it.
    bool dispatchKey(Key key);
    bool dispatchWheel(float steps);

private:
    struct Entry {
        KeyHandler* handler;
        int priority;
        bool dead;
    };
    template <typename Call>
    bool dispatch(Call call);

    std::vector<Entry> entries_;  // sorted by priority, stable
    std::vector<Entry> pending_;  // added during a delivery
    int depth_ = 0;
};

}  // namespace stage
