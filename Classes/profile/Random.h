#pragma once
// Uniform integer draws from the system's lrand48 stream (seeded by the menu).

namespace poker {

// A uniformly drawn integer from `low` to `high`, both included:
// low + integer part of (u x (high - low + 1)) with u = lrand48() / 2^31.
// A range with high < low is a caller's mistake: it logs the error line and gives `low`.
template <typename T>
T random(T low, T high);

extern template int random<int>(int low, int high);

}  // namespace poker
