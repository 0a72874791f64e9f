// RefCounted as code built without NDEBUG lays it out.
#ifdef NDEBUG
#error "built with NDEBUG: see tests/CMakeLists.txt"
#endif

#include "RefCountedLayout.h"
#include "stage/base/RefCounted.h"

namespace {

// A char may land in the base's tail padding, so it shows any change of the base's size.
class Derived : public stage::RefCounted {
public:
    char field = 0;
};

}  // namespace

RefCountedLayout refCountedLayoutChecked() {
    Derived d;
    const auto* base = reinterpret_cast<const char*>(static_cast<const stage::RefCounted*>(&d));
    return {sizeof(stage::RefCounted), sizeof(Derived), static_cast<std::size_t>(&d.field - base)};
}
