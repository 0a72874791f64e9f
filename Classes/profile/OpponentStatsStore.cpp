/*
 * Keeps the counts of all opponents as one JSON document under a single store key. load checks and
 * reads the whole text, save replaces it whole, and addHand loads, adds and saves. Nothing is
 * cached between calls, so even of parses the full document to find one id.
 */
#include "profile/OpponentStatsStore.h"

#include <json/json.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>
#include <string_view>

#include "profile/GameStore.h"
#include "stage/base/Log.h"

namespace poker {

namespace {

constexpr std::string_view KEY = "stats_opponents_json";

// Pairs a JSON member name with the field it fills, so parse, save and addHand all walk the same
// list. parse requires each listed name, so adding one makes documents stored without it
// unreadable.
struct CountMember {
    const char* name;
    std::uint64_t PokerFigures::*count;
};
// The counts kept per opponent: what the seat card shows is made of these.
constexpr CountMember COUNTS[] = {
    {"hands", &PokerFigures::hands},         {"vpipHands", &PokerFigures::vpipHands},
    {"vpip", &PokerFigures::vpip},           {"pfr", &PokerFigures::pfr},
    {"flops", &PokerFigures::flopsSeen},     {"showdowns", &PokerFigures::showdowns},
};

bool digitsOnly(const std::string& text, size_t from) {
    // Twenty characters hold 2^64 - 1, but also larger numbers; the callers catch those through
    // errno.
    return text.size() > from && text.size() <= 20 && text.find_first_not_of("0123456789", from) == std::string::npos;
}

bool unsignedText(const Json::Value& v, std::uint64_t& out) {
    if (!v.isString()) return false;
    const std::string text = v.asString();
    if (!digitsOnly(text, 0)) return false;
    // strtoull reports overflow through errno and leaves it alone on success, so an older error
    // must be cleared first.
    errno = 0;
    char* end = nullptr;
    out = std::strtoull(text.c_str(), &end, 10);
    return errno == 0 && *end == '\0';
}

// A roster id as the object's member name: decimal, a leading minus allowed.
bool idText(const std::string& text, int& out) {
    // Searching back from position 0 tests only the first character: "-12" gives 1, "12" gives 0.
    const size_t from = text.rfind('-', 0) == 0 ? 1 : 0;
    // Eleven characters are enough for the lowest int, "-2147483648".
    if (!digitsOnly(text, from) || text.size() > 11) return false;
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // Where long is 64 bits wide, 2147483648 converts without an error, so the int range needs its
    // own check.
    if (errno != 0 || *end != '\0' || value < INT_MIN || value > INT_MAX) return false;
    out = static_cast<int>(value);
    return true;
}

// On failure out may already hold the records read before the bad one; the caller must discard it.
bool parse(const std::string& text, std::map<int, PokerFigures>& out) {
    try {
        Json::Value root;
        Json::Reader reader;
        if (!reader.parse(text, root, /*collectComments=*/false) || !root.isObject()) return false;
        for (const std::string& name : root.getMemberNames()) {
            int id = 0;
            const Json::Value& record = root[name];
            if (!idText(name, id) || !record.isObject()) return false;
            PokerFigures figures;
            for (const CountMember& m : COUNTS) {
                // A missing member reads as a null value, which is not a string, so it fails the
                // whole document.
                if (!unsignedText(record[m.name], figures.*m.count)) return false;
            }
            out[id] = figures;
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

std::map<int, PokerFigures> OpponentStatsStore::load() {
    const std::string text = GameStore::get().getText(KEY);
    std::map<int, PokerFigures> figures;
    if (text.empty()) return figures;
    if (!parse(text, figures)) {
        stage::log("statistics: the opponents' figures record is damaged; counting starts again");
        return {};
    }
    return figures;
}

PokerFigures OpponentStatsStore::of(int rosterId) {
    const std::map<int, PokerFigures> all = load();
    const auto it = all.find(rosterId);
    return it == all.end() ? PokerFigures{} : it->second;
}

void OpponentStatsStore::save(const std::map<int, PokerFigures>& figures) {
    Json::Value doc(Json::objectValue);
    for (const auto& [id, f] : figures) {
        Json::Value record(Json::objectValue);
        for (const CountMember& m : COUNTS) record[m.name] = std::to_string(f.*m.count);
        doc[std::to_string(id)] = record;
    }
    GameStore::get().setText(KEY, Json::FastWriter().write(doc));
}

void OpponentStatsStore::addHand(const std::map<int, PokerFigures>& hand) {
    if (hand.empty()) return;
    std::map<int, PokerFigures> all = load();
    for (const auto& [id, f] : hand) {
        // An id not counted before gets a zeroed record here, so its first hand needs no special
        // case.
        PokerFigures& kept = all[id];
        for (const CountMember& m : COUNTS) PokerFigures::add(kept.*m.count, f.*m.count);
    }
    save(all);
}

void OpponentStatsStore::reset() {
    GameStore::get().setText(KEY, "");
}

}  // namespace poker
