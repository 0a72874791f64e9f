// preflop-gen: writes the game's pre-flop table from an exact count over every board.
//
//   preflop-gen --output Classes/engine/PreflopTableData.cpp [--threads N]
//   preflop-gen --verify N [--seed S]   checks the sweep against pairwise counting on N boards
//
// Not run by the build: run it by hand and commit its output.

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <thread>

#include "BoardEnumeration.h"
#include "TableSource.h"

namespace {

// Goes to stdout when asked for with --help and to stderr after a bad command line, so the text
// has to read well in both places.
const char kUsage[] =
    "Usage: preflop-gen --output FILE [--threads N]\n"
    "       preflop-gen --verify BOARDS [--seed S]\n"
    "Counts every starting hand's heads-up wins and ties against one random hand over every\n"
    "board and writes the pre-flop table source (Classes/engine/PreflopTableData.cpp).\n"
    "--verify counts BOARDS random boards both by the sweep and by comparing every two pairs\n"
    "and fails when they differ.\n";

// Counts the same random boards by both methods and returns the exit status: 0 when all counters
// agree, 1 when any differs. A board may be drawn twice, which does no harm because both methods
// then count it twice.
int verify(int boards, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<preflop::BoardEnumeration::Board> sample;
    std::vector<int> deck(52);
    for (int i = 0; i < 52; ++i) deck[static_cast<size_t>(i)] = i;
    for (int i = 0; i < boards; ++i) {
        // Each shuffle starts from the order the last one left, so a board depends on the seed and
        // on how many were drawn before it.
        std::shuffle(deck.begin(), deck.end(), random);
        preflop::BoardEnumeration::Board board{deck[0], deck[1], deck[2], deck[3], deck[4]};
        // The first five cards come out in shuffled order, but a Board holds sorted indices.
        std::sort(board.begin(), board.end());
        sample.push_back(board);
    }
    const preflop::PairCounts sweep = preflop::BoardEnumeration::countBoards(sample, false);
    const preflop::PairCounts pairwise = preflop::BoardEnumeration::countBoards(sample, true);
    if (sweep.wins != pairwise.wins || sweep.ties != pairwise.ties) {
        std::fprintf(stderr, "preflop-gen: the sweep and the pairwise count differ\n");
        return 1;
    }
    std::printf("preflop-gen: sweep matches the pairwise count on %d boards\n", boards);
    return 0;
}

// Runs the full count, folds it and writes the table, returning 0 on success and 1 on failure. The
// file is opened only after the fold has passed its checks, so counts that fail them leave an
// existing table untouched.
int generate(const std::string& output, int threads) {
    const bool bar = isatty(STDERR_FILENO);
    const auto start = std::chrono::steady_clock::now();
    const preflop::PairCounts counts =
        preflop::BoardEnumeration::countAllBoards(threads, [bar](int done, int total) {
            // Redraws on every 16th prefix, and on the last one so that the line ends at the full
            // total even when that is not a multiple of 16.
            if (bar && (done % 16 == 0 || done == total)) {
                std::fprintf(stderr, "\rboards: %d/%d prefixes", done, total);
                if (done == total) std::fputc('\n', stderr);
            }
        });
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::vector<preflop::StartingHand> hands;
    std::string error;
    if (!preflop::TableSource::fold(counts, hands, error)) {
        std::fprintf(stderr, "preflop-gen: %s\n", error.c_str());
        return 1;
    }
    std::ofstream file(output, std::ios::binary);
    file << preflop::TableSource::write(counts, hands);
    if (!file.good()) {
        std::fprintf(stderr, "preflop-gen: cannot write %s\n", output.c_str());
        return 1;
    }
    std::printf("preflop-gen: %zu starting hands, counted in %.1f s on %d threads, written to %s\n", hands.size(),
                seconds, threads, output.c_str());
    return 0;
}

// Accepts 1 to 1,000,000 with nothing after the digits, so "12x" and "0" fail. A number too big
// for long comes back from strtol as its limit and fails the range test. On failure `out` keeps
// its old value.
bool parseCount(const char* text, int& out) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < 1 || value > 1000000) return false;
    out = static_cast<int>(value);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::string output;
    // hardware_concurrency may return 0 when the count is unknown, hence the floor of one thread.
    int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    // Zero means no verification was asked for; parseCount never stores a zero here.
    int verifyBoards = 0;
    int seed = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (arg == "--output" && hasValue) {
            output = argv[++i];
        } else if (arg == "--threads" && hasValue && parseCount(argv[i + 1], threads)) {
            ++i;
        } else if (arg == "--verify" && hasValue && parseCount(argv[i + 1], verifyBoards)) {
            ++i;
        } else if (arg == "--seed" && hasValue && parseCount(argv[i + 1], seed)) {
            ++i;
        } else {
            std::fprintf(stderr, "preflop-gen: bad argument '%s'\n%s", arg.c_str(), kUsage);
            return 2;
        }
    }
    // Verification wins when --output is given too, and no file is written then.
    if (verifyBoards > 0) return verify(verifyBoards, static_cast<unsigned>(seed));
    if (output.empty()) {
        std::fprintf(stderr, "preflop-gen: --output or --verify is needed\n%s", kUsage);
        return 2;
    }
    return generate(output, threads);
}
