// The futex word the seat workers sleep on: a sleeper returns when the word changes (by any
// of the changing calls), at once when it already differs, and at its deadline when nothing
// changes.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "engine/WakeWord.h"

namespace {

using Clock = std::chrono::steady_clock;

TEST(WakeWord, EveryChangeWakesASleeper) {
    struct Row {
        std::string name;
        std::function<void(poker::WakeWord&)> change;
        std::uint32_t after;
    };
    const Row rows[] = {
        {"store", [](poker::WakeWord& w) { w.store(9); }, 9},
        {"fetchAdd", [](poker::WakeWord& w) { EXPECT_EQ(w.fetchAdd(2), 4u); }, 6},
        {"fetchOr", [](poker::WakeWord& w) { EXPECT_EQ(w.fetchOr(1), 4u); }, 5},
        {"fetchAnd", [](poker::WakeWord& w) { EXPECT_EQ(w.fetchAnd(~4u), 4u); }, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        poker::WakeWord word(4);
        const auto deadline = Clock::now() + std::chrono::seconds(20);
        std::thread sleeper([&] {
            while (word.load() == 4 && Clock::now() < deadline) word.sleepWhile(4, deadline);
        });
        // Long enough for the sleeper to be asleep in most runs; it must wake either way.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        row.change(word);
        sleeper.join();
        EXPECT_EQ(word.load(), row.after);
        EXPECT_LT(Clock::now(), deadline) << "the sleeper slept to its deadline: the change did not wake it";
    }
}

TEST(WakeWord, SleepEndsAtOnceOnAnotherValueAndAtTheDeadlineOnTheSame) {
    poker::WakeWord word(3);
    const auto start = Clock::now();
    word.sleepWhile(2, start + std::chrono::seconds(20));
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(5));

    const auto deadline = Clock::now() + std::chrono::milliseconds(30);
    while (Clock::now() < deadline) word.sleepWhile(3, deadline);
    EXPECT_GE(Clock::now(), deadline);
    EXPECT_EQ(word.load(), 3u);
}

TEST(WakeWord, NoChangeIsLostBetweenTwoThreadsTakingTurns) {
    // Two threads hand a counter back and forth, each sleeping until the other has moved:
    // a lost wake-up would leave both asleep until the deadline.
    constexpr std::uint32_t kTurns = 20000;
    poker::WakeWord word(0);
    const auto deadline = Clock::now() + std::chrono::seconds(60);
    std::thread odd([&] {
        for (std::uint32_t n = 1; n < 2 * kTurns; n += 2) {
            std::uint32_t seen;
            while ((seen = word.load()) != n - 1 && Clock::now() < deadline) word.sleepWhile(seen, deadline);
            word.store(n);
        }
    });
    for (std::uint32_t n = 2; n <= 2 * kTurns; n += 2) {
        std::uint32_t seen;
        while ((seen = word.load()) != n - 1 && Clock::now() < deadline) word.sleepWhile(seen, deadline);
        word.store(n);
    }
    odd.join();
    EXPECT_EQ(word.load(), 2 * kTurns);
    EXPECT_LT(Clock::now(), deadline);
}

}  // namespace
