#pragma once
// The menu's wall clock (poker::WallClock) as the real time plus an offset the test moves,
// for the fixture's life.

#include <atomic>
#include <ctime>

#include "scenes/WallClock.h"

class FakeWallClock {
public:
    FakeWallClock() {
        offset().store(0);
        poker::WallClock::setSource(&now);
    }
    ~FakeWallClock() { poker::WallClock::setSource(nullptr); }
    FakeWallClock(const FakeWallClock&) = delete;
    FakeWallClock& operator=(const FakeWallClock&) = delete;

    void advance(long long seconds) { offset().fetch_add(seconds); }
    // The real time with the offset.
    static long long now() { return static_cast<long long>(std::time(nullptr)) + offset().load(); }

private:
    static std::atomic<long long>& offset() {
        static std::atomic<long long> value{0};
        return value;
    }
};
