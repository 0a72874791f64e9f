#include "stage/base/BigAllocations.h"

#include <cstddef>  // defines __GLIBC__ where the C library is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace stage {

void keepBigAllocationsMapped() {
#if defined(__GLIBC__)
    constexpr int kThresholdBytes = 128 * 1024;  // glibc's own default
    mallopt(M_MMAP_THRESHOLD, kThresholdBytes);  // a set threshold no longer moves
#endif
}

}  // namespace stage
