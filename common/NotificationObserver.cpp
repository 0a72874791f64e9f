/*
 * Ties a target to one of its member functions and makes the call when a delivery arrives. The
 * handler receives null when neither the post nor the registration has an object.
 */
#include "common/NotificationObserver.h"

#include <utility>

namespace zq {

NotificationObserver::NotificationObserver(stage::RefCounted* target, Handler handler, std::string name,
                                           stage::RefCounted* object)
    : target_(target), handler_(handler), name_(std::move(name)), object_(object) {}

NotificationObserver::~NotificationObserver() = default;

void NotificationObserver::performSelector(stage::RefCounted* object) const {
    if (!target_ || !handler_) return;
    (target_.get()->*handler_)(object ? object : object_.get());
}

}  // namespace zq
