/*
 * Turns the tallies of a run into one block of text. A table by seat and a table by style come
 * first, each row joining poker figures with the result kept under the same key; the table-wide
 * shares and the style comparisons follow. Lines are built one at a time by a bounded printf
 * helper and appended, and the figures are only read.
 */
#include "SimReport.h"

#include <cstdarg>
#include <cstdio>

#include "engine/PlayingStyle.h"

namespace sim {

namespace {

// Output is cut at 511 characters, so a line must stay shorter than that to keep its newline. The
// attribute lets the compiler check the arguments against the pattern.
std::string format(const char* pattern, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char* pattern, ...) {
    char buffer[512];
    va_list args;
    va_start(args, pattern);
    std::vsnprintf(buffer, sizeof buffer, pattern, args);
    va_end(args);
    return buffer;
}

std::string styleName(int index) {
    const auto& all = poker::PlayingStyles::all();
    return index >= 0 && static_cast<size_t>(index) < all.size() ? all[static_cast<size_t>(index)].name : "?";
}

std::string row(const std::string& label, const poker::PokerFigures& f, const Estimate& result) {
    return format("%-18s %9llu %6.1f %6.1f %6.1f %6.2f %6.1f %6.1f %9.1f +- %.1f\n", label.c_str(),
                  static_cast<unsigned long long>(f.hands), f.vpipPercent(), f.pfrPercent(), f.threeBetPercent(),
                  f.aggressionFactor(), f.wentToShowdownPercent(), f.wonAtShowdownPercent(), result.bbPer100,
                  result.halfWidth);
}

// Shares its column widths with row(), so change both together.
const char* const kHeader = "%-18s %9s %6s %6s %6s %6s %6s %6s %9s\n";

}  // namespace

std::string formatFigures(const SimFigures& figures) {
    std::string text;
    text += format(kHeader, "seat", "hands", "VPIP%", "PFR%", "3bet%", "AF", "WTSD%", "W$SD%", "bb/100 (95% interval)");
    for (const auto& [seat, f] : figures.bySeat.figures()) {
        text += row("seat " + std::to_string(seat), f, figures.seatResults.resultOf(seat));
    }
    text += "\n";
    text += format(kHeader, "style", "hands", "VPIP%", "PFR%", "3bet%", "AF", "WTSD%", "W$SD%", "bb/100 (95% interval)");
    for (const auto& [style, f] : figures.byStyle.figures()) {
        text += row(styleName(style), f, figures.styleResults.resultOf(style));
    }
    const double hands = static_cast<double>(figures.bySeat.tableHands());
    // With no hands counted the shares are 0.0, which avoids dividing by zero.
    const auto share = [hands](std::uint64_t part) { return hands > 0 ? 100.0 * static_cast<double>(part) / hands : 0.0; };
    text += format("\ntable: %llu hands, flop seen in %.1f%%, showdown in %.1f%%\n",
                   static_cast<unsigned long long>(figures.bySeat.tableHands()), share(figures.bySeat.tableFlops()),
                   share(figures.bySeat.tableShowdowns()));

    const std::vector<int> styles = figures.styleResults.keys();
    if (styles.size() > 1) {
        text += "\nstyle against style (row less column), bb/100 with its 95% interval:\n";
        for (int a : styles) {
            for (int b : styles) {
                if (a == b) continue;
                const Estimate d = figures.styleResults.difference(a, b);
                // A mark needs the whole interval on one side of zero: 5.0 +- 3.0 spans 2.0 to 8.0
                // and wins, 2.0 +- 3.0 spans -1.0 to 5.0 and stays unmarked. A single group is
                // never marked.
                const bool clear = d.groups > 1 && (d.bbPer100 - d.halfWidth > 0 || d.bbPer100 + d.halfWidth < 0);
                text += format("  %-18s - %-18s %9.1f +- %.1f%s\n", styleName(a).c_str(), styleName(b).c_str(),
                               d.bbPer100, d.halfWidth, clear ? (d.bbPer100 > 0 ? "  (wins)" : "  (loses)") : "");
            }
        }
    }
    return text;
}

}  // namespace sim
