#pragma once
// The two kinds of touch receivers the TouchDispatcher serves.
//
// A TouchHandler ("targeted") is asked about each new touch on its own and claims it by
// returning true from onTouchBegan; the moves, end or cancel of a claimed touch then go to
// it (and to other claimers), and never to a handler that did not claim it.
//
// A MultiTouchHandler gets, per event, all the touches that no swallowing handler has
// claimed, at once.

#include <vector>

#include "stage/input/Touch.h"

namespace stage {

class TouchHandler {
public:
    virtual ~TouchHandler() = default;
    virtual bool onTouchBegan(const Touch& touch) = 0;
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}
};

class MultiTouchHandler {
public:
    virtual ~MultiTouchHandler() = default;
    virtual void onTouchesBegan(const std::vector<Touch>&) {}
    virtual void onTouchesMoved(const std::vector<Touch>&) {}
    virtual void onTouchesEnded(const std::vector<Touch>&) {}
    virtual void onTouchesCancelled(const std::vector<Touch>&) {}
};

}  // namespace stage
