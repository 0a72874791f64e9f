#pragma once
// Whether the game is in the foreground on a desktop: only while its window is neither
// minimised nor without the keyboard focus. Told both facts as they change, it reports
// each change of the combination once, so the application pauses once on minimising a
// window that had already lost its focus and resumes once it is both shown and focused.
// Main thread only.

#include <functional>

namespace desktop {

class ForegroundTracker {
public:
    explicit ForegroundTracker(std::function<void(bool foreground)> onChange) : onChange_(std::move(onChange)) {}

    void setMinimised(bool minimised);
    void setFocused(bool focused);
    bool isForeground() const { return !minimised_ && focused_; }

private:
    void changed(bool wasForeground);

    std::function<void(bool)> onChange_;
    bool minimised_ = false;
    bool focused_ = true;  // a window under a desktop without focus handling never gains it
};

}  // namespace desktop
