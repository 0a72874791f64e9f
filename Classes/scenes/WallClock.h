#pragma once
// The wall clock the menu reads, in whole seconds since the epoch: the bonus countdown and
// the menu's one-second click guard. Tests put a clock of their own in its place.
// Any thread may read it; tests set it before the scenes run.

namespace poker {

class WallClock {
public:
    using Source = long long (*)();

    WallClock() = delete;

    static long long now();
    // Null restores the system clock.
    static void setSource(Source source);
};

}  // namespace poker
