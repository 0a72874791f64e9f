#pragma once
// Whether the picture on screen may differ from the last one drawn. Whatever changes what
// a frame would show (a node on screen moved, recoloured, hidden, retextured, relabelled,
// given or losing a child; a scene switched; the window resized) raises it; the Stage
// takes it once per frame and draws only when it was up. A change that leaves a value as
// it was raises nothing, so work that sets the same thing every frame draws nothing.
//
// Main thread only.

namespace stage {

class RedrawFlag {
public:
    static void raise() { raised_ = true; }
    static bool isRaised() { return raised_; }
    // Reads and lowers it.
    static bool take() {
        const bool was = raised_;
        raised_ = false;
        return was;
    }

private:
    static inline bool raised_ = true;  // nothing has been drawn yet
};

}  // namespace stage
