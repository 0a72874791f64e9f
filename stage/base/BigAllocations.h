#pragma once
// Decoded pictures are big (megabytes), short-lived and made on the decoder threads.
// glibc's malloc raises its mmap threshold to the size of the biggest block freed so far,
// so after the first big picture the following ones come from the threads' arenas, whose
// freed memory stays resident (tens of MiB after the table's preload). Fixing the
// threshold at glibc's default keeps every big block mapped on its own and returned to
// the system when freed.

namespace stage {

// Call once (the desktop program does once its first frame is on screen); does nothing
// where malloc is not glibc's.
void keepBigAllocationsMapped();

}  // namespace stage
