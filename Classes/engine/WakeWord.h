#pragma once
// A 32-bit atomic word that threads can sleep on until it changes (a Linux futex), with a
// timeout, which std::atomic::wait lacks. It counts its sleepers, so a change that nobody
// waits for costs no system call: the hand-off of a turn to a seat's worker and back is
// two wake-ups, each one a kernel entry only when the other side is really asleep.
//
// Memory order: stores and read-modify-writes are sequentially consistent, which together
// with the sleeper count keeps a wake-up from being lost between a sleeper's last look at
// the word and its sleep. Readers that act on the value load it with acquire.

#include <atomic>
#include <chrono>
#include <cstdint>

namespace poker {

class WakeWord {
public:
    explicit WakeWord(std::uint32_t value = 0) : value_(value) {}
    WakeWord(const WakeWord&) = delete;
    WakeWord& operator=(const WakeWord&) = delete;

    std::uint32_t load() const { return value_.load(std::memory_order_acquire); }
    // Each changes the word and wakes every sleeper.
    void store(std::uint32_t value);
    std::uint32_t fetchAdd(std::uint32_t delta);  // returns the value before
    std::uint32_t fetchOr(std::uint32_t bits);
    std::uint32_t fetchAnd(std::uint32_t bits);

    // Sleeps while the word holds `expected`, at most until `deadline`. Returns at once when
    // the word holds something else; may also return early for no reason, so callers loop
    // on their own condition.
    void sleepWhile(std::uint32_t expected, std::chrono::steady_clock::time_point deadline) const;
    // The same without a deadline.
    void sleepWhile(std::uint32_t expected) const;

private:
    void wakeSleepers();
    void sleep(std::uint32_t expected, const struct timespec* timeout) const;

    std::atomic<std::uint32_t> value_;
    mutable std::atomic<std::uint32_t> sleepers_{0};
};

}  // namespace poker
