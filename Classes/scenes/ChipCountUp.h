#pragma once
// The chips a label shows while a collected bonus flies in: the old amount until the first
// chip sets off, then rising in step with the flight, the new amount once the last chip
// has landed. Node-free: the menu asks it each frame what to show.

#include <cstdint>

namespace poker {

class ChipCountUp {
public:
    // From `from` to `to` between `start` and `end` seconds after the collection.
    ChipCountUp(std::uint64_t from, std::uint64_t to, float start, float end);

    std::uint64_t at(float elapsed) const;
    bool isDone(float elapsed) const { return elapsed >= end_; }

private:
    std::uint64_t from_;
    std::uint64_t to_;
    float start_;
    float end_;
};

}  // namespace poker
