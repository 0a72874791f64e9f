/*
 * Converts profiles and best-hand card lists to JSON text and back. Both readers go through one
 * parse helper that turns a parser failure or exception into no value, and they check a member's
 * kind before converting it. They differ in strictness: a profile keeps its good members and lists
 * the bad ones, while a single bad element empties a whole card list.
 */
#include "profile/StoredJson.h"

#include "profile/ChipText.h"

#include <json/json.h>

#include <algorithm>
#include <exception>
#include <limits>
#include <utility>

namespace poker {
namespace {

constexpr int CARD_COUNT = 52;

// Parses with JsonCpp's reader, which throws on some inputs (nesting deeper than its
// stack limit) instead of reporting them.
std::optional<Json::Value> parse(const std::string& text) {
    try {
        Json::Value root;
        Json::Reader reader;
        if (!reader.parse(text, root, /*collectComments=*/false)) return std::nullopt;
        return root;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// A missing member comes back from the const lookup as a JSON null, which fails isInt like any
// wrong kind. Checking isInt first also keeps asInt from throwing on a number too large for int.
std::optional<int> intMember(const Json::Value& object, const char* key, int minimum) {
    const Json::Value& member = object[key];
    if (!member.isInt()) return std::nullopt;
    const int value = member.asInt();
    if (value < minimum) return std::nullopt;
    return value;
}

}  // namespace

std::optional<StoredProfile> readProfileJson(const std::string& text) {
    const std::optional<Json::Value> root = parse(text);
    if (!root || !root->isObject()) return std::nullopt;
    // Lookups go through a const reference: JsonCpp's non-const operator[] would add each missing
    // member as null, and the isMember test below would then call it unusable.
    const Json::Value& doc = *root;

    StoredProfile out;
    out.id = intMember(doc, "id", 0);
    if (doc["ai"].isBool()) out.ai = doc["ai"].asBool();
    if (doc["name"].isString()) out.name = doc["name"].asString();
    if (doc["cash"].isString()) out.cash = chipsFromText(doc["cash"].asString());
    out.avatar = intMember(doc, "avatar", std::numeric_limits<int>::min());
    out.level = intMember(doc, "level", 1);
    out.score = intMember(doc, "score", 0);
    out.scoreNextLevel = intMember(doc, "scoreNextLevel", 1);
    if (doc["style"].isString()) out.style = doc["style"].asString();
    const std::pair<const char*, bool> read[] = {
        {"id", out.id.has_value()},         {"ai", out.ai.has_value()},
        {"name", out.name.has_value()},     {"cash", out.cash.has_value()},
        {"avatar", out.avatar.has_value()}, {"level", out.level.has_value()},
        {"score", out.score.has_value()},   {"scoreNextLevel", out.scoreNextLevel.has_value()},
        {"style", out.style.has_value()},
    };
    // Separates bad from absent: {"level":0} leaves level unset and lists "level", while {} leaves
    // it unset and lists nothing.
    for (const auto& [member, valid] : read)
        if (!valid && doc.isMember(member)) out.unusable.push_back(member);
    return out;
}

std::string writeProfileJson(const PlayerInfo& info) {
    Json::Value doc(Json::objectValue);
    doc["id"] = info.id;
    doc["ai"] = info.ai;
    doc["name"] = info.name;
    // Written as text because readProfileJson accepts cash only as a string; a JSON number would
    // be listed as unusable.
    doc["cash"] = chipsToText(info.cash);
    doc["avatar"] = info.avatar;
    doc["level"] = info.level;
    doc["score"] = info.score;
    doc["scoreNextLevel"] = info.scoreNextLevel;
    if (!info.style.empty()) doc["style"] = info.style;
    return Json::FastWriter().write(doc);
}

std::string writeCardsJson(const std::vector<int>& cards) {
    Json::Value doc(Json::arrayValue);
    for (const int card : cards) doc.append(card);
    return Json::FastWriter().write(doc);
}

std::vector<int> readCardsJson(const std::string& text) {
    const std::optional<Json::Value> root = parse(text);
    if (!root || !root->isArray() || root->size() > MAX_BEST_HAND_CARDS) return {};
    std::vector<int> cards;
    for (const Json::Value& element : *root) {
        if (!element.isInt()) return {};
        const int card = element.asInt();
        if (card < 0 || card >= CARD_COUNT) return {};
        // One repeat rejects the whole list: [3,17,3] gives no cards, not two.
        if (std::find(cards.begin(), cards.end(), card) != cards.end()) return {};
        cards.push_back(card);
    }
    return cards;
}

}  // namespace poker
