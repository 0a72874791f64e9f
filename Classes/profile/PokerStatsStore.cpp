/*
 * Keeps the lifetime poker counts as one JSON text in the game store and derives two rates from
 * them. A finished hand passes through addHand, which loads the whole record, adds to it and
 * writes it all back, so nothing is held in memory between calls. Reading is all or nothing: parse
 * accepts a record only if every member is present and well formed, and otherwise load gives
 * zeros.
 */
#include "profile/PokerStatsStore.h"

#include <json/json.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <string_view>

#include "profile/GameStore.h"
#include "stage/base/Log.h"

namespace poker {

namespace {

constexpr std::string_view KEY = "stats_poker_json";
constexpr double SECONDS_PER_HOUR = 3600.0;
constexpr std::uint64_t LEAST_SECONDS = 60;

// The counts by member name, in one table for reading and writing.
struct CountMember {
    const char* name;
    std::uint64_t PokerFigures::*count;
};
// parse needs every name listed here, so renaming or adding a row makes records already stored
// fail as a whole and counting start over.
constexpr CountMember COUNTS[] = {
    {"hands", &PokerFigures::hands},
    {"vpipHands", &PokerFigures::vpipHands},
    {"vpip", &PokerFigures::vpip},
    {"pfr", &PokerFigures::pfr},
    {"threeBetChances", &PokerFigures::threeBetChances},
    {"threeBets", &PokerFigures::threeBets},
    {"aggressive", &PokerFigures::aggressiveActs},
    {"calls", &PokerFigures::calls},
    {"flops", &PokerFigures::flopsSeen},
    {"showdowns", &PokerFigures::showdowns},
    {"showdownsWon", &PokerFigures::showdownsWon},
};

// The digit check comes first because strtoull alone would skip spaces and accept a sign. Twenty
// characters is the length of 18446744073709551615, the largest value; a larger number of twenty
// digits is caught by errno, cleared beforehand because strtoull leaves an old error standing.
bool unsignedText(const Json::Value& v, std::uint64_t& out) {
    if (!v.isString()) return false;
    const std::string text = v.asString();
    if (text.empty() || text.size() > 20 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    errno = 0;
    char* end = nullptr;
    out = std::strtoull(text.c_str(), &end, 10);
    return errno == 0 && *end == '\0';
}

bool signedText(const Json::Value& v, std::int64_t& out) {
    if (!v.isString()) return false;
    const std::string text = v.asString();
    // A lone "-" is refused: its size 1 is not above digits, also 1.
    const size_t digits = text.rfind('-', 0) == 0 ? 1 : 0;
    if (text.size() <= digits || text.size() > 20 || text.find_first_not_of("0123456789", digits) != std::string::npos) {
        return false;
    }
    errno = 0;
    char* end = nullptr;
    out = std::strtoll(text.c_str(), &end, 10);
    return errno == 0 && *end == '\0';
}

// The stored record, or none when it is not one the game wrote.
bool parse(const std::string& text, StoredPokerStats& out) {
    try {
        Json::Value root;
        Json::Reader reader;
        if (!reader.parse(text, root, /*collectComments=*/false) || !root.isObject()) return false;
        // An absent member comes back as null, which is not a string and so fails the record. By
        // then out may be partly filled, so the caller must drop it, as load does.
        for (const CountMember& m : COUNTS) {
            if (!unsignedText(root[m.name], out.figures.*m.count)) return false;
        }
        return signedText(root["net"], out.figures.netChips) && unsignedText(root["seconds"], out.secondsPlayed) &&
               signedText(root["since"], out.since) && signedText(root["netBlinds"], out.netMilliBlinds);
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

double StoredPokerStats::handsPerHour() const {
    if (secondsPlayed < LEAST_SECONDS) return 0.0;
    return static_cast<double>(figures.hands) * SECONDS_PER_HOUR / static_cast<double>(secondsPlayed);
}

double StoredPokerStats::bigBlindsPer100() const {
    if (figures.hands == 0) return 0.0;
    // Thousandths become big blinds first: 25000 over 50 hands is 25 blinds, or 50 per 100 hands.
    return static_cast<double>(netMilliBlinds) / 1000.0 * 100.0 / static_cast<double>(figures.hands);
}

StoredPokerStats PokerStatsStore::load() {
    const std::string text = GameStore::get().getText(KEY);
    StoredPokerStats stats;
    if (text.empty()) return stats;
    if (!parse(text, stats)) {
        stage::log("statistics: the poker figures' record is damaged; counting starts again");
        return StoredPokerStats{};
    }
    return stats;
}

void PokerStatsStore::save(const StoredPokerStats& stats) {
    Json::Value doc(Json::objectValue);
    for (const CountMember& m : COUNTS) doc[m.name] = std::to_string(stats.figures.*m.count);
    doc["net"] = std::to_string(stats.figures.netChips);
    doc["seconds"] = std::to_string(stats.secondsPlayed);
    doc["since"] = std::to_string(stats.since);
    doc["netBlinds"] = std::to_string(stats.netMilliBlinds);
    GameStore::get().setText(KEY, Json::FastWriter().write(doc));
}

void PokerStatsStore::addHand(const PokerFigures& hand, std::int64_t milliBlinds, std::uint64_t seconds,
                              std::int64_t now) {
    StoredPokerStats stats = load();
    // Zero marks a count not yet started, so later hands leave the starting time alone.
    if (stats.since == 0) stats.since = now;
    stats.figures.addAll(hand);
    PokerFigures::add(stats.netMilliBlinds, milliBlinds);
    PokerFigures::add(stats.secondsPlayed, seconds);
    save(stats);
}

void PokerStatsStore::reset() {
    GameStore::get().setText(KEY, "");
}

}  // namespace poker
