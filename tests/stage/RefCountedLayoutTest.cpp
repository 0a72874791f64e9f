#include <gtest/gtest.h>

#include "RefCountedLayout.h"

namespace {

// A program built with assertions links against a library built without them (and the
// other way round); both must agree on where every field of an engine object lives.
TEST(RefCounted, LayoutIsTheSameWithAndWithoutNdebug) {
    const RefCountedLayout checked = refCountedLayoutChecked();
    const RefCountedLayout unchecked = refCountedLayoutUnchecked();
    EXPECT_EQ(checked.baseSize, unchecked.baseSize);
    EXPECT_EQ(checked.derivedSize, unchecked.derivedSize);
    EXPECT_EQ(checked.firstFieldOffset, unchecked.firstFieldOffset);
    EXPECT_GE(checked.firstFieldOffset, sizeof(void*)) << "the field follows the base";
}

}  // namespace
