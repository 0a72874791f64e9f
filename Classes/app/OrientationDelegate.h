#pragma once
// Told the orientation (1 landscape: the view wider than high; 0 otherwise) whenever
// "event_orientation_changed" is posted, while registered. No screen of this game
// registers one. Main thread only.

#include "app/OrientationDelegateObj.h"
#include "stage/base/Ref.h"

class OrientationDelegate {
public:
    static constexpr const char* kOrientationChanged = "event_orientation_changed";

    OrientationDelegate();
    virtual ~OrientationDelegate();
    OrientationDelegate(const OrientationDelegate&) = delete;
    OrientationDelegate& operator=(const OrientationDelegate&) = delete;

    void registerForOrientationChanges();
    void unregisterFromOrientationChanges();
    static int getCurrentOrientation();

    virtual void onOrientationChanged(int orientation) = 0;

private:
    stage::Ref<OrientationDelegateObj> obj_;
};
