// nineseats-sim: self-play of computer seats with the game's rules and policy.

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "SimHistory.h"
#include "SimOptions.h"
#include "SimTable.h"
#include "profile/Random48.h"
#include "stage/base/Log.h"

namespace {

constexpr int kBarWidth = 40;
constexpr auto kBarInterval = std::chrono::milliseconds(100);

// The engine's log lines, counted instead of printed ("no active players" comes with every
// hand that all but one seat played all in). Error lines are also printed at once.
class LogTally {
public:
    LogTally() {
        stage::setLogSink([this](stage::LogPriority priority, const std::string&, const std::string& line) {
            std::lock_guard<std::mutex> lock(mutex_);
            ++counts_[line];
            if (priority == stage::LogPriority::Error) std::fprintf(stderr, "nineseats-sim: engine error: %s\n", line.c_str());
        });
    }
    ~LogTally() { stage::setLogSink(nullptr); }
    LogTally(const LogTally&) = delete;
    LogTally& operator=(const LogTally&) = delete;

    void print() {
        std::lock_guard<std::mutex> lock(mutex_);
        for (const auto& [line, count] : counts_) std::printf("engine log: %lld x \"%s\"\n", count, line.c_str());
    }

private:
    std::mutex mutex_;
    std::map<std::string, long long> counts_;
};

void drawProgress(long long done, long long total) {
    const int filled = static_cast<int>(done * kBarWidth / total);
    std::string bar(static_cast<size_t>(filled), '#');
    bar.append(static_cast<size_t>(kBarWidth - filled), '.');
    std::fprintf(stderr, "\r[%s] %3lld%% %lld/%lld hands", bar.c_str(), done * 100 / total, done, total);
    std::fflush(stderr);
}

void printSummary(const sim::SimTable& table, const sim::SimOptions& options, double seconds, LogTally& log) {
    const double rate = seconds > 0.0 ? static_cast<double>(table.handsPlayed()) / seconds : 0.0;
    static const char* const speedNames[] = {"slow", "normal", "fast"};
    std::printf("seats %d, speed %s, seed %llu, stack %llu, big blind %llu\n", options.seats,
                speedNames[options.speed], options.seed, options.stack, options.bigBlind);
    std::printf("hands played: %lld\n", table.handsPlayed());
    std::printf("time: %.3f s, %.1f hands/s\n", seconds, rate);
    std::printf("showdowns: %lld, won by folds: %lld\n", table.showdowns(), table.foldWins());
    std::printf("largest pot: %llu\n", table.largestPot());
    std::printf("refills: %lld\n", table.refills());
    for (const auto& [id, cash] : table.stacks()) std::printf("seat %d: %llu\n", id, cash);
    std::printf("chips at the table: %s (expected %s)\n", sim::formatTotal(table.chipsAtTable()).c_str(),
                sim::formatTotal(table.expectedChips()).c_str());
    log.print();
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const sim::ParseResult parsed = sim::parseSimOptions(args);
    if (parsed.kind == sim::ParseResult::HELP) {
        std::fputs(sim::simUsage().c_str(), stdout);
        return 0;
    }
    if (parsed.kind == sim::ParseResult::ERROR) {
        std::fprintf(stderr, "nineseats-sim: %s\nTry 'nineseats-sim --help'.\n", parsed.error.c_str());
        return 2;
    }
    const sim::SimOptions& options = parsed.options;

    if (!options.anyCpu) sim::SimTable::keepThreadsOnThisCpu();
    poker::seedRandom48(static_cast<long>(options.seed));
    LogTally log;
    std::unique_ptr<sim::SimHistory> history;
    if (!options.history.empty()) history = std::make_unique<sim::SimHistory>(options.history);
    sim::SimTable table(options);
    if (history) table.addObserver(history->observer());
    const bool bar = options.progress && isatty(STDERR_FILENO);

    const auto start = std::chrono::steady_clock::now();
    auto lastBar = start;
    bool ok = true;
    for (long long hand = 0; hand < options.hands; ++hand) {
        if (!table.playHand()) {
            ok = false;
            break;
        }
        if (bar) {
            const auto now = std::chrono::steady_clock::now();
            if (now - lastBar >= kBarInterval) {
                drawProgress(hand + 1, options.hands);
                lastBar = now;
            }
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (bar) {
        drawProgress(table.handsPlayed(), options.hands);
        std::fputc('\n', stderr);
    }

    printSummary(table, options, seconds, log);
    if (!ok) {
        std::fprintf(stderr, "nineseats-sim: error: %s\n", table.error().c_str());
        return 1;
    }
    if (history) {
        std::string report;
        const bool checked = history->finish(report);
        std::printf("%s\n", report.c_str());
        if (!checked) return 1;
    }
    return 0;
}
