#pragma once
// The menu's wall clock (poker::WallClock) for the fixture's life: the time at which the
// fixture was made, standing still, plus the seconds the test moves it on. A real second
// passing mid-test changes nothing.

#include <atomic>
#include <ctime>

#include "scenes/WallClock.h"

class FakeWallClock {
public:
    FakeWallClock() {
        base().store(static_cast<long long>(std::time(nullptr)));
        offset().store(0);
        poker::WallClock::setSource(&now);
    }
    ~FakeWallClock() { poker::WallClock::setSource(nullptr); }
    FakeWallClock(const FakeWallClock&) = delete;
    FakeWallClock& operator=(const FakeWallClock&) = delete;

    void advance(long long seconds) { offset().fetch_add(seconds); }
    static long long now() { return base().load() + offset().load(); }

private:
    static std::atomic<long long>& base() {
        static std::atomic<long long> value{0};
        return value;
    }
    static std::atomic<long long>& offset() {
        static std::atomic<long long> value{0};
        return value;
    }
};
