// nineseats-sim: self-play of computer seats with the game's rules and policy.

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "ObserverFanOut.h"
#include "SimHistory.h"
#include "SimOptions.h"
#include "SimReport.h"
#include "SimTable.h"
#include "engine/PlayingStyle.h"
#include "profile/Random48.h"
#include "stage/base/Log.h"

namespace {

constexpr int kBarWidth = 40;
constexpr auto kBarInterval = std::chrono::milliseconds(100);

// The engine's log lines, counted instead of printed ("no active players" comes with every
// hand that all but one seat played all in). Error lines are also printed at once.
class LogTally {
public:
    // The sink captures this object's address, which is why the class can't be copied and why the
    // destructor takes the sink out again. Lines are counted by their text alone, so the same text
    // at two priorities shares one count.
    LogTally() {
        stage::setLogSink([this](stage::LogPriority priority, const std::string&, const std::string& line) {
            // The engine may log from the seats' worker threads, so the map is touched only under
            // the lock.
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

// Needs total above zero and done between 0 and total, or the division or the bar's length breaks.
// For 250 of 1000 hands, 250 * 40 / 1000 gives 10 '#' and 30 '.', shown as 25%. The leading
// carriage return redraws the same terminal line, so the caller ends it with a newline when done.
void drawProgress(long long done, long long total) {
    const int filled = static_cast<int>(done * kBarWidth / total);
    std::string bar(static_cast<size_t>(filled), '#');
    bar.append(static_cast<size_t>(kBarWidth - filled), '.');
    std::fprintf(stderr, "\r[%s] %3lld%% %lld/%lld hands", bar.c_str(), done * 100 / total, done, total);
    std::fflush(stderr);
}

std::string styleLine(const sim::SimOptions& options) {
    std::string line = options.duplicate ? "styles (duplicate):" : "styles:";
    if (options.styles.empty()) return line + " all classic";
    for (const std::string& key : options.styles) line += " " + key;
    return line;
}

void printHeader(const sim::SimOptions& options, long long hands, double seconds) {
    const double rate = seconds > 0.0 ? static_cast<double>(hands) / seconds : 0.0;
    // Indexed by the speed's numeric value, so the names must keep the order of the GameSpeed
    // values.
    static const char* const speedNames[] = {"slow", "normal", "fast"};
    std::printf("seats %d, speed %s, seed %llu, stack %llu, big blind %llu\n", options.seats,
                speedNames[options.speed], options.seed, options.stack, options.bigBlind);
    std::printf("%s\n", styleLine(options).c_str());
    std::printf("hands played: %lld\n", hands);
    std::printf("time: %.3f s, %.1f hands/s\n", seconds, rate);
}

// Call it between hands: the counts and stacks are written on the workers while a hand is being
// played.
void printSummary(const sim::SimTable& table, const sim::SimOptions& options, double seconds, LogTally& log) {
    printHeader(options, table.handsPlayed(), seconds);
    std::printf("showdowns: %lld, won by folds: %lld\n", table.showdowns(), table.foldWins());
    std::printf("largest pot: %llu\n", table.largestPot());
    std::printf("refills: %lld\n", table.refills());
    for (const auto& [id, cash] : table.stacks()) std::printf("seat %d: %llu\n", id, cash);
    std::printf("chips at the table: %s (expected %s)\n", sim::formatTotal(table.chipsAtTable()).c_str(),
                sim::formatTotal(table.expectedChips()).c_str());
    log.print();
}

// The styles of the seats, rotated by `shift` seats: seat i plays style (i + shift) mod K.
std::vector<const poker::PlayingStyle*> seatStyles(const sim::SimOptions& options, int shift) {
    std::vector<const poker::PlayingStyle*> styles;
    const size_t count = options.styles.size();
    for (size_t seat = 0; seat < count; ++seat) {
        // With three styles and shift 1, seats 0, 1 and 2 play styles 1, 2 and 0. With no styles
        // the loop doesn't run, so the modulo never sees zero, and SimTable seats everyone as
        // Classic.
        styles.push_back(poker::PlayingStyles::find(options.styles[(seat + static_cast<size_t>(shift)) % count]));
    }
    return styles;
}

// The seed of one deal of a duplicate match: every seating of the deal shuffles from it.
long dealSeed(unsigned long long seed, long long deal) {
    // Unsigned arithmetic wraps by definition, so any seed will do. The 1 keeps seed 0, deal 0
    // from starting at zero, which the shifts and the multiplication below would leave at zero.
    unsigned long long x = seed * 0x9E3779B97F4A7C15ULL + static_cast<unsigned long long>(deal) + 1;
    x ^= x >> 31;
    x *= 0xBF58476D1CE4E5B9ULL;
    // Folds high bits into the low ones, since only the low 31 are returned.
    x ^= x >> 29;
    // 31 bits stay non-negative and fit even where long has 32 bits.
    return static_cast<long>(x & 0x7fffffff);
}

// Limits redrawing to one per kBarInterval, however fast hands finish. The clock starts at
// construction, so a run shorter than the interval draws nothing until finish(), which draws
// regardless of the time and ends the line.
class Progress {
public:
    Progress(bool shown, long long total) : shown_(shown), total_(total), last_(std::chrono::steady_clock::now()) {}
    void tick(long long done) {
        if (!shown_) return;
        const auto now = std::chrono::steady_clock::now();
        if (now - last_ < kBarInterval) return;
        drawProgress(done, total_);
        last_ = now;
    }
    void finish(long long done) {
        if (!shown_) return;
        drawProgress(done, total_);
        std::fputc('\n', stderr);
    }

private:
    bool shown_;
    long long total_;
    std::chrono::steady_clock::time_point last_;
};

bool writeReport(const std::string& path, const std::string& text) {
    FILE* file = std::fopen(path.c_str(), "w");
    if (!file) {
        std::perror(("nineseats-sim: " + path).c_str());
        return false;
    }
    std::fputs(text.c_str(), file);
    // Closing flushes what stdio still buffers, so a full disk may show up only in this result.
    return std::fclose(file) == 0;
}

std::string reportText(const sim::SimOptions& options, long long hands, double seconds, const sim::SimFigures& figures) {
    char head[512];
    std::snprintf(head, sizeof head, "nineseats-sim: %d seats, speed %d, seed %llu, stack %llu, big blind %llu\n%s\n"
                  "hands: %lld in %.1f s\n\n", options.seats, static_cast<int>(options.speed), options.seed,
                  options.stack, options.bigBlind, styleLine(options).c_str(), hands, seconds);
    return head + sim::formatFigures(figures);
}

// A duplicate match: deal after deal, each played once per seating, from equal stacks.
int runDuplicate(const sim::SimOptions& options, LogTally& log) {
    sim::SimFigures figures;
    sim::FigureObservers observers(figures);
    // Whole deals only: 1000 hands at 6 seats make 166 deals, or 996 hands. Asking for fewer hands
    // than seats still plays one full deal.
    const long long deals = std::max(1LL, options.hands / options.seats);
    Progress progress(options.progress && isatty(STDERR_FILENO), deals * options.seats);
    long long hands = 0;
    long long showdowns = 0;
    const auto start = std::chrono::steady_clock::now();
    for (long long deal = 0; deal < deals; ++deal) {
        for (int shift = 0; shift < options.seats; ++shift) {
            // A new table each time: the button on the same seat, every stack the starting one.
            sim::SimTable table(options, seatStyles(options, shift));
            // The observers outlive each table, so the figures add up over all seatings while the
            // tables come and go.
            observers.watch(table);
            // Seeded again before every seating, because the hand before it has moved the
            // generator on. Without this the seatings of a deal would not start from the same
            // shuffle.
            poker::seedRandom48(dealSeed(options.seed, deal));
            if (!table.playHand()) {
                std::fprintf(stderr, "nineseats-sim: error: %s\n", table.error().c_str());
                return 1;
            }
            ++hands;
            // This table has played one hand, so its count is 0 or 1.
            showdowns += table.showdowns();
            progress.tick(hands);
        }
        // The seatings of one deal share its cards and are not independent results, so the group
        // closes only after the last of them.
        figures.seatResults.endGroup();
        figures.styleResults.endGroup();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    progress.finish(hands);
    printHeader(options, hands, seconds);
    std::printf("showdowns: %lld, won by folds: %lld\n", showdowns, hands - showdowns);
    log.print();
    const std::string text = sim::formatFigures(figures);
    std::printf("\n%s", text.c_str());
    if (!options.reportPath.empty() && !writeReport(options.reportPath, reportText(options, hands, seconds, figures))) {
        return 1;
    }
    return 0;
}

}  // namespace

// Exits with 0 after a good run or the help text, 1 when a hand, the report file or the history
// check fails, and 2 for bad options. An ordinary match keeps one table for all its hands, so
// stacks carry over from hand to hand; a duplicate match branches off to runDuplicate before that
// table is made.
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

    // Must come before the table exists: threads inherit the CPU and the scheduling policy when
    // they are created, so workers already running would not follow.
    if (!options.anyCpu) sim::SimTable::keepThreadsOnThisCpu();
    // One seeding covers an ordinary match from start to end; a duplicate match seeds again for
    // each hand.
    poker::seedRandom48(static_cast<long>(options.seed));
    // Declared before the table so that it is destroyed after it, and lines logged while the table
    // shuts down still find the sink.
    LogTally log;
    if (options.duplicate) return runDuplicate(options, log);
    std::unique_ptr<sim::SimHistory> history;
    // Also declared ahead of the table, which borrows the history's observer until it is
    // destroyed.
    if (!options.history.empty()) history = std::make_unique<sim::SimHistory>(options.history);
    sim::SimTable table(options, seatStyles(options, 0));
    if (history) table.addObserver(history->observer());
    sim::SimFigures figures;
    sim::FigureObservers observers(figures);
    observers.watch(table);
    const bool bar = options.progress && isatty(STDERR_FILENO);

    const auto start = std::chrono::steady_clock::now();
    auto lastBar = start;
    bool ok = true;
    for (long long hand = 0; hand < options.hands; ++hand) {
        if (!table.playHand()) {
            ok = false;
            break;
        }
        // Here each hand is dealt afresh, so each is a group of its own. A failed hand leaves the
        // loop before this point and closes no group.
        figures.seatResults.endGroup();
        figures.styleResults.endGroup();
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
        // Uses the count of hands played, not the number asked for, so a run that stopped early
        // doesn't show a full bar.
        drawProgress(table.handsPlayed(), options.hands);
        std::fputc('\n', stderr);
    }

    // The summary, the figures and the report file come out even when a hand failed, covering what
    // was played until then; the error follows them.
    printSummary(table, options, seconds, log);
    const std::string text = sim::formatFigures(figures);
    std::printf("\n%s", text.c_str());
    if (!options.reportPath.empty() &&
        !writeReport(options.reportPath, reportText(options, table.handsPlayed(), seconds, figures))) {
        return 1;
    }
    if (!ok) {
        std::fprintf(stderr, "nineseats-sim: error: %s\n", table.error().c_str());
        return 1;
    }
    // Reached only when every hand succeeded, so a failed run never gets to the history check. The
    // report is printed before the result is tested, so its text is seen in both cases.
    if (history) {
        std::string report;
        const bool checked = history->finish(report);
        std::printf("%s\n", report.c_str());
        if (!checked) return 1;
    }
    return 0;
}
