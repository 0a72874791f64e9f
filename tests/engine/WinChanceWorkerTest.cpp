/*
 * Runs win-chance estimates on a worker and checks which results come back to the thread that
 * polls. query() builds a request from card text; each test hands one or more to start() with a
 * ticket, then either collects what arrives through pollUntilQuiet() or drops the worker. Expected
 * figures come from estimateWinChance() on the test's own thread with the same query, so none are
 * written down here.
 */
#include "engine/WinChanceWorker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "Cards.h"

namespace {

using poker::WinChanceQuery;
using poker::WinChanceWorker;

// The seed is set last because seedOf() is given the whole query, so the other fields must be
// filled in first. at() throws if the hole text names fewer than two cards.
WinChanceQuery query(const char* hole, const char* board, int opponents, int deals) {
    WinChanceQuery q;
    const std::vector<int> h = enginetest::cards(hole);
    q.hole[0] = h.at(0);
    q.hole[1] = h.at(1);
    q.board = enginetest::cards(board);
    q.opponents = opponents;
    q.deals = deals;
    q.seed = poker::seedOf(q);
    return q;
}

// Polls as a frame would until a figure comes or every estimate has ended; what came.
std::vector<WinChanceWorker::Result> pollUntilQuiet(WinChanceWorker& worker) {
    std::vector<WinChanceWorker::Result> out;
    // The wait gives up after 60 seconds, so the loop ends even if running() does not reach 0.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < deadline) {
        if (const auto result = worker.poll()) out.push_back(*result);
        if (worker.running() == 0) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // An estimate can finish between the poll and the running() check above; this last poll picks
    // up a figure that landed in that gap.
    if (const auto result = worker.poll()) out.push_back(*result);
    return out;
}

TEST(WinChanceWorkerTest, AFinishedEstimateIsHandedBackOnceWithItsTicket) {
    WinChanceWorker worker;
    const WinChanceQuery q = query("Ah Kh", "Qh 7h 2c", 3, 4000);
    ASSERT_TRUE(worker.start(q, 11));
    EXPECT_TRUE(worker.busy());
    const std::vector<WinChanceWorker::Result> results = pollUntilQuiet(worker);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].ticket, 11u);
    // The same figure as the estimate worked out here, since the seed is the query's.
    EXPECT_EQ(results[0].chance, *poker::estimateWinChance(q));
    EXPECT_FALSE(worker.busy());
    EXPECT_FALSE(worker.poll().has_value());
}

TEST(WinChanceWorkerTest, OnlyTheNewestOfSeveralRequestsComesBack) {
    WinChanceWorker worker;
    const std::vector<WinChanceQuery> queries = {query("Ah Kh", "", 8, 200000), query("Ah Kh", "Qh 7h 2c", 8, 200000),
                                                 query("Ah Kh", "Qh 7h 2c 9d", 2, 3000)};
    unsigned ticket = 0;
    // Tickets are 1, 2 and 3 with no poll in between, and the short last query must win over two
    // with 200000 deals.
    for (const WinChanceQuery& q : queries) ASSERT_TRUE(worker.start(q, ++ticket));
    const std::vector<WinChanceWorker::Result> results = pollUntilQuiet(worker);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].ticket, 3u);
    EXPECT_EQ(results[0].chance, *poker::estimateWinChance(queries.back()));
    EXPECT_EQ(worker.running(), 0u);
}

TEST(WinChanceWorkerTest, ACancelledOrImpossibleEstimateBringsNothing) {
    struct Case {
        const char* name;
        WinChanceQuery q;
        bool cancel;
    };
    WinChanceQuery notAHand = query("Ah Kh", "", 1, 1000);
    // Both hole cards are now the ace of hearts. start() still accepts the query; the failure
    // shows only as a result that does not come.
    notAHand.hole[1] = notAHand.hole[0];
    const Case cases[] = {
        {"cancelled", query("Ah Kh", "", 8, 200000), true},
        {"not a hand", notAHand, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WinChanceWorker worker;
        ASSERT_TRUE(worker.start(c.q, 1));
        if (c.cancel) worker.cancel();
        EXPECT_TRUE(pollUntilQuiet(worker).empty());
        EXPECT_FALSE(worker.busy());
    }
}

TEST(WinChanceWorkerTest, AWorkerGoingAwayMidEstimateStopsIt) {
    // A long estimate still running when its worker goes: the worker cancels and waits, so
    // nothing outlives it (the thread sanitizer build checks the hand-over).
    auto worker = std::make_unique<WinChanceWorker>();
    ASSERT_TRUE(worker->start(query("Ah Kh", "", 8, 10'000'000), 1));
    EXPECT_EQ(worker->running(), 1u);
    worker.reset();
}

}  // namespace
