#pragma once
// Calls a function once, as a step of a sequence. The factories differ in what the
// function is given: nothing, the node the action runs on, that node and a data pointer,
// or an object that the action holds a reference on until it is destroyed (so the object
// is still there when the call comes).
//
// The data pointer is passed through untouched and not owned; it must outlive the call.

#include <functional>

#include "stage/base/Ref.h"
#include "stage/base/RefCounted.h"
#include "stage/actions/InstantAction.h"

namespace stage {

class CallFunc : public InstantAction {
public:
    // Each returns null when the function is empty.
    static CallFunc* create(std::function<void()> function);
    static CallFunc* withNode(std::function<void(Node*)> function);
    static CallFunc* withNodeAndData(std::function<void(Node*, void*)> function, void* data);
    static CallFunc* withObject(std::function<void(RefCounted*)> function, RefCounted* object);

protected:
    void execute() override;

private:
    CallFunc(std::function<void(Node*)> function, RefCounted* object)
        : function_(std::move(function)), object_(object) {}

    std::function<void(Node*)> function_;
    Ref<RefCounted> object_;
};

}  // namespace stage
