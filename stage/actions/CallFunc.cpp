#include "stage/actions/CallFunc.h"

#include "stage/base/Log.h"
#include "stage/scene/Node.h"

namespace stage {

CallFunc* CallFunc::create(std::function<void()> function) {
    if (!function) {
        STAGE_LOG_ERROR_AT("stage/actions/CallFunc");
        return nullptr;
    }
    return adopt(new CallFunc([f = std::move(function)](Node*) { f(); }, nullptr)).autorelease();
}

CallFunc* CallFunc::withNode(std::function<void(Node*)> function) {
    if (!function) {
        STAGE_LOG_ERROR_AT("stage/actions/CallFunc");
        return nullptr;
    }
    return adopt(new CallFunc(std::move(function), nullptr)).autorelease();
}

CallFunc* CallFunc::withNodeAndData(std::function<void(Node*, void*)> function, void* data) {
    if (!function) {
        STAGE_LOG_ERROR_AT("stage/actions/CallFunc");
        return nullptr;
    }
    return adopt(new CallFunc([f = std::move(function), data](Node* node) { f(node, data); }, nullptr))
        .autorelease();
}

CallFunc* CallFunc::withObject(std::function<void(RefCounted*)> function, RefCounted* object) {
    if (!function) {
        STAGE_LOG_ERROR_AT("stage/actions/CallFunc");
        return nullptr;
    }
    return adopt(new CallFunc([f = std::move(function), object](Node*) { f(object); }, object)).autorelease();
}

void CallFunc::execute() {
    // The function may drop every other reference to this action (a node removing itself
    // with its actions); this one keeps the function alive until the call returns.
    Ref<CallFunc> keep(this);
    function_(getTarget());
}

}  // namespace stage
