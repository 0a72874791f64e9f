#pragma once
// Runs actions side by side on the same target, all starting together; done when the
// longest is done, handing on the time left over after that one.

#include <initializer_list>
#include <vector>

#include "stage/base/Ref.h"
#include "stage/actions/FiniteTimeAction.h"

namespace stage {

class Spawn : public FiniteTimeAction {
public:
    // Null when the list is empty or holds a null (a factory that failed).
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    double advance(double dt) override;

private:
    struct Part {
        Ref<FiniteTimeAction> action;
        bool running = false;
    };

    Spawn(std::vector<Part> parts, float duration) : FiniteTimeAction(duration), parts_(std::move(parts)) {}

    void stopParts();

    std::vector<Part> parts_;
};

}  // namespace stage
