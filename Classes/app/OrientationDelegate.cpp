/*
 * Listens through a helper object, because the notification centre takes an engine object as its
 * target and this class is not one.
 */
#include "app/OrientationDelegate.h"

#include "stage/scene/Stage.h"
#include "stage/services/Notifications.h"

OrientationDelegate::OrientationDelegate() : obj_(stage::make<OrientationDelegateObj>(this)) {}

OrientationDelegate::~OrientationDelegate() { unregisterFromOrientationChanges(); }

void OrientationDelegate::registerForOrientationChanges() {
    OrientationDelegateObj* obj = obj_.get();
    // The lambda keeps a bare pointer to the helper, so the destructor unregisters before obj_ is
    // released.
    stage::Notifications::shared().addObserver(
        obj, kOrientationChanged, [obj](stage::RefCounted* object) { obj->orientationChangeEvent(object); });
}

void OrientationDelegate::unregisterFromOrientationChanges() {
    stage::Notifications::shared().removeObserver(obj_.get(), kOrientationChanged);
}

int OrientationDelegate::getCurrentOrientation() {
    const stage::Size frame = stage::Stage::instance().getFrameSize();
    // The comparison is strict: a square frame gives 0.
    return frame.width > frame.height ? 1 : 0;
}
