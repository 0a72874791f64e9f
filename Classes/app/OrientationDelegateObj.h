#pragma once
// The engine object an OrientationDelegate listens through: the notification target
// whose event tells the delegate the current orientation. The delegate is borrowed; it
// owns this object and outlives its registrations.

#include "stage/base/RefCounted.h"

class OrientationDelegate;

class OrientationDelegateObj : public stage::RefCounted {
public:
    explicit OrientationDelegateObj(OrientationDelegate* delegate) : delegate_(delegate) {}

    // Tells the delegate getCurrentOrientation().
    void orientationChangeEvent(stage::RefCounted* object);

private:
    OrientationDelegate* delegate_;
};
