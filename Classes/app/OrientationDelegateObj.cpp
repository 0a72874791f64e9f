/*
 * Ignores the posted object and measures the orientation afresh for each event.
 */
#include "app/OrientationDelegateObj.h"

#include "app/OrientationDelegate.h"

void OrientationDelegateObj::orientationChangeEvent(stage::RefCounted*) {
    delegate_->onOrientationChanged(OrientationDelegate::getCurrentOrientation());
}
