#pragma once
// One registration of the notification manager: a target, the target's member function
// to call, the name it listens to and an object handed to the function when a post
// brings none. It holds a reference on the target and on the object while it exists, so
// both outlive every delivery made through it; it is made and destroyed on the main
// thread only (see NotificationManager).

#include <string>

#include "stage/base/Ref.h"
#include "stage/base/RefCounted.h"

namespace zq {

class NotificationObserver {
public:
    using Handler = void (stage::RefCounted::*)(stage::RefCounted* object);

    NotificationObserver(stage::RefCounted* target, Handler handler, std::string name, stage::RefCounted* object);
    virtual ~NotificationObserver();
    NotificationObserver(const NotificationObserver&) = delete;
    NotificationObserver& operator=(const NotificationObserver&) = delete;

    // Calls the handler on the target with `object`, or with the registration's object
    // when `object` is null; nothing without a target or handler.
    void performSelector(stage::RefCounted* object) const;

    stage::RefCounted* getTarget() const { return target_.get(); }
    Handler getHandler() const { return handler_; }
    const std::string& getName() const { return name_; }
    stage::RefCounted* getObject() const { return object_.get(); }

private:
    stage::Ref<stage::RefCounted> target_;
    Handler handler_;
    std::string name_;
    stage::Ref<stage::RefCounted> object_;
};

}  // namespace zq
