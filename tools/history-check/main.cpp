// nineseats-history-check: reads a file of hands in the hand-history text format back and
// checks that every hand adds up (see poker::checkHistoryHand). Prints each problem with
// its hand number and line, then a summary; exits 0 when every hand adds up, 1 when one
// does not or the file holds no hand, 2 when the file cannot be read.
//
//   nineseats-history-check FILE

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "table/HandHistoryChecker.h"

int main(int argc, char** argv) {
    if (argc != 2 || std::string(argv[1]) == "--help") {
        std::fputs("usage: nineseats-history-check FILE\n", argc == 2 ? stdout : stderr);
        return argc == 2 ? 0 : 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "nineseats-history-check: cannot read %s\n", argv[1]);
        return 2;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::vector<poker::HistoryCheck> checks = poker::checkHandHistory(text);
    long long bad = 0;
    for (const poker::HistoryCheck& c : checks) {
        if (c.problems.empty()) continue;
        ++bad;
        for (const std::string& p : c.problems)
            std::printf("hand #%lld (from line %d): %s\n", c.number, c.firstLine, p.c_str());
    }
    std::printf("%zu hands read, %lld with problems\n", checks.size(), bad);
    return checks.empty() || bad ? 1 : 0;
}
