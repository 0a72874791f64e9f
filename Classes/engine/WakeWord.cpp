#include "engine/WakeWord.h"

#include <linux/futex.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <climits>
#include <ctime>

namespace poker {

void WakeWord::store(std::uint32_t value) {
    value_.store(value);
    wakeSleepers();
}

std::uint32_t WakeWord::fetchAdd(std::uint32_t delta) {
    const std::uint32_t before = value_.fetch_add(delta);
    wakeSleepers();
    return before;
}

std::uint32_t WakeWord::fetchOr(std::uint32_t bits) {
    const std::uint32_t before = value_.fetch_or(bits);
    wakeSleepers();
    return before;
}

std::uint32_t WakeWord::fetchAnd(std::uint32_t bits) {
    const std::uint32_t before = value_.fetch_and(bits);
    wakeSleepers();
    return before;
}

void WakeWord::wakeSleepers() {
    // The change above comes first in the single order of these operations: a sleeper that
    // is not counted yet will see it before it sleeps (the kernel compares the word).
    if (sleepers_.load() == 0) return;
    syscall(SYS_futex, reinterpret_cast<std::uint32_t*>(&value_), FUTEX_WAKE_PRIVATE, INT_MAX, nullptr, nullptr, 0);
}

void WakeWord::sleep(std::uint32_t expected, const struct timespec* timeout) const {
    sleepers_.fetch_add(1);
    // FUTEX_WAIT_BITSET takes an absolute CLOCK_MONOTONIC deadline, the steady clock's.
    syscall(SYS_futex, reinterpret_cast<std::uint32_t*>(const_cast<std::atomic<std::uint32_t>*>(&value_)),
            FUTEX_WAIT_BITSET_PRIVATE, expected, timeout, nullptr, FUTEX_BITSET_MATCH_ANY);
    sleepers_.fetch_sub(1);
}

void WakeWord::sleepWhile(std::uint32_t expected, std::chrono::steady_clock::time_point deadline) const {
    const auto since = deadline.time_since_epoch();
    if (since.count() <= 0) return;
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(since);
    timespec timeout{};
    timeout.tv_sec = static_cast<time_t>(seconds.count());
    timeout.tv_nsec = static_cast<long>(std::chrono::duration_cast<std::chrono::nanoseconds>(since - seconds).count());
    sleep(expected, &timeout);
}

void WakeWord::sleepWhile(std::uint32_t expected) const { sleep(expected, nullptr); }

}  // namespace poker
