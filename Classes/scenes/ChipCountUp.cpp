#include "scenes/ChipCountUp.h"

namespace poker {

ChipCountUp::ChipCountUp(std::uint64_t from, std::uint64_t to, float start, float end)
    : from_(from), to_(to < from ? from : to), start_(start), end_(end < start ? start : end) {}

std::uint64_t ChipCountUp::at(float elapsed) const {
    if (elapsed >= end_) return to_;
    if (elapsed <= start_) return from_;
    // In long double, so that a gain near the top of the 64-bit range keeps its digits.
    const long double part = static_cast<long double>(elapsed - start_) / static_cast<long double>(end_ - start_);
    const std::uint64_t gained = static_cast<std::uint64_t>(static_cast<long double>(to_ - from_) * part);
    return from_ + (gained > to_ - from_ ? to_ - from_ : gained);
}

}  // namespace poker
