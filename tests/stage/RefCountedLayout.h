#pragma once
// What one translation unit sees of RefCounted's layout. RefCountedLayoutChecked.cpp is
// built without NDEBUG and RefCountedLayoutUnchecked.cpp with it (tests/CMakeLists.txt),
// whatever the build type, so the two reports compare a debug and a release view.

#include <cstddef>

struct RefCountedLayout {
    std::size_t baseSize = 0;
    std::size_t derivedSize = 0;
    std::size_t firstFieldOffset = 0;  // of a class's own field, from the start of its base

    bool operator==(const RefCountedLayout&) const = default;
};

RefCountedLayout refCountedLayoutChecked();
RefCountedLayout refCountedLayoutUnchecked();
