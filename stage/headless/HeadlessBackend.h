#pragma once
// The backend for tests and tools without a display: frames are stepped by the caller
// with an explicit dt, decoded images stay in memory so texture sizes are real, and every
// draw call is recorded for inspection.

namespace stage {

class HeadlessBackend {
public:
    HeadlessBackend();
    ~HeadlessBackend();
    HeadlessBackend(const HeadlessBackend&) = delete;
    HeadlessBackend& operator=(const HeadlessBackend&) = delete;
};

}  // namespace stage
