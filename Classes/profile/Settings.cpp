/*
 * Reads and writes the player's preferences through the shared store and turns whatever is found
 * there into a value the game can use. Integer getters go through readIntIn and yes-or-no getters
 * through readBool, while the nickname, time stamp, big blind and ads key have checks of their
 * own. The integer setters write their argument unchecked, so ranges are applied on reading;
 * setNickName is the one setter that can refuse its input. A getter may also report a bad value,
 * and getNickName may even write to the store.
 */
#include "profile/Settings.h"

#include <cmath>
#include <cstdio>
#include <cstdint>
#include <ctime>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "profile/ChipText.h"
#include "profile/GameStore.h"
#include "profile/StoredName.h"
#include "profile/StoredValueNotice.h"

namespace {

// The stored keys and the defaults of a fresh installation.
namespace key {
// Renaming a key leaves the value saved under the old name unread, and the setting falls back to
// its default.
constexpr std::string_view CARD_BACK = "card_back";
constexpr std::string_view CARD_FACE = "card_face";
constexpr std::string_view SFX = "sfx";
constexpr std::string_view MUSIC = "music";
constexpr std::string_view NICKNAME = "nickname";
constexpr std::string_view ASKED_NICK = "asked_nick";
constexpr std::string_view GAME_SPEED = "gamespeed";
constexpr std::string_view AUTO_REFILL = "autorefill";
constexpr std::string_view SHOW_ALL_HANDS = "showallhands";
constexpr std::string_view AVATAR = "avatar";
constexpr std::string_view BONUS_TIME = "bonusTime";
constexpr std::string_view BONUS_TIME_STAMP = "bonusTimeStamp";
constexpr std::string_view NO_TIMER = "notimer";
constexpr std::string_view MINIMUM_BID = "minimumBid";
constexpr std::string_view MAX_PLAYERS = "maxPlayers";
constexpr std::string_view ADS_KEY = "ads_key";
}  // namespace key

namespace fallback {
constexpr int CARD_BACK = 0;
constexpr int CARD_FACE = 0;
constexpr bool SFX = true;
constexpr bool MUSIC = true;
constexpr bool ASKED_NICK = false;
constexpr GameSpeed GAME_SPEED = GAME_SPEED_NORMAL;
constexpr bool AUTO_REFILL = false;
constexpr bool SHOW_ALL_HANDS = false;
constexpr int AVATAR = 1;
constexpr int BONUS_TIME = 3600;
constexpr bool NO_TIMER = false;
constexpr std::uint64_t MINIMUM_BID = 50;
constexpr int MAX_PLAYERS = 9;
}  // namespace fallback

// The values the screens can show; a stored value outside reads as the default.
struct Range {
    // Both ends belong to the range.
    int low, high;
};
namespace range {
constexpr Range CARD_BACK{0, 8};
constexpr Range GAME_SPEED{GAME_SPEED_SLOW, GAME_SPEED_FAST};
constexpr Range CARD_FACE{0, 3};
constexpr Range AVATAR{1, 18};
constexpr Range BONUS_TIME{0, 3600};
constexpr Range MAX_PLAYERS{2, 9};
}  // namespace range

// The word no nickname may contain, in upper case.
constexpr std::string_view RESERVED_NICK_WORD = "PLAYER";

stage::Store& store() { return poker::GameStore::get(); }

// Meant for a key that is present but holds another kind of value; the notice shows the stored
// text, or the placeholder if it is not a text.
void tellOtherKind(std::string_view k, const std::string& expected, const std::string& used) {
    poker::StoredValueNotice::tell(k, store().getText(k, "(not a text)"),
                                   "not " + expected + ": using the default " + used);
}

// Finds out whether an integer is stored by reading twice with different fallbacks. A stored 7
// gives 7 both times; an absent key gives 0, then 1, and the mismatch selects def. An avatar of 25
// agrees in both reads but lies outside 1..18, so it is reported and reads as 1, while the store
// keeps the 25.
int readIntIn(std::string_view k, int def, Range r) {
    // An absent key, or a value of another kind, reads as whichever fallback is given.
    const std::int64_t v = store().getInteger(k, 0);
    if (v != store().getInteger(k, 1)) {
        // An absent key is normal on a fresh installation and gets no notice.
        if (store().contains(k)) tellOtherKind(k, "a whole number", std::to_string(def));
        return def;
    }
    // Compared in 64 bits before the cast, so 4294967297 is refused instead of narrowing to 1.
    if (v >= r.low && v <= r.high) return static_cast<int>(v);
    poker::StoredValueNotice::tell(k, std::to_string(v),
                                   std::to_string(v) + " is outside " + std::to_string(r.low) + ".." +
                                       std::to_string(r.high) + ": using the default " + std::to_string(def));
    return def;
}

// The double read of readIntIn again: the two results agree only when a yes or no is really
// stored, since otherwise each call hands back its own fallback.
bool readBool(std::string_view k, bool def) {
    const bool asFalse = store().getBool(k, false);
    if (asFalse == store().getBool(k, true)) return asFalse;
    if (store().contains(k)) tellOtherKind(k, "a yes or no", def ? "yes" : "no");
    return def;
}

// Takes any number: setAvatar(25) stores 25, and the next getAvatar returns 1.
void writeInt(std::string_view k, int v) { store().setInteger(k, v); }

bool isLowerHex(std::string_view text, std::size_t length) {
    if (text.size() != length) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

int now() { return static_cast<int>(std::time(nullptr)); }

// ASCII upper case, byte by byte: independent of the locale, and leaves UTF-8 intact.
std::string asciiUpper(const std::string& s) {
    std::string out = s;
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

}  // namespace

int Settings::getCardBackGroupId() { return readIntIn(key::CARD_BACK, fallback::CARD_BACK, range::CARD_BACK); }
void Settings::setCardBackGroupId(int id) { writeInt(key::CARD_BACK, id); }
int Settings::getCardFaceGroupId() { return readIntIn(key::CARD_FACE, fallback::CARD_FACE, range::CARD_FACE); }
void Settings::setCardFaceGroupId(int id) { writeInt(key::CARD_FACE, id); }

bool Settings::isSFX() { return readBool(key::SFX, fallback::SFX); }
void Settings::setSFX(bool on) { store().setBool(key::SFX, on); }
bool Settings::isMusic() { return readBool(key::MUSIC, fallback::MUSIC); }
void Settings::setMusic(bool on) { store().setBool(key::MUSIC, on); }

bool Settings::setNickName(const std::string& name) {
    // The search runs on an upper-case copy, so "xPlayer1" is refused through "XPLAYER1", while an
    // accepted name keeps its own case.
    if (name.empty() || asciiUpper(name).find(RESERVED_NICK_WORD) != std::string::npos) return false;
    // A name that reading would cut or drop is not the name the player chose.
    if (poker::StoredName::fit(name).verdict != poker::StoredName::Verdict::FITS) return false;
    store().setText(key::NICKNAME, name);
    return true;
}

std::string Settings::getNickName() {
    const std::string stored = store().getText(key::NICKNAME, "");
    // The same rule setNickName applies before storing, so a name it accepted comes back here as
    // FITS and needs no notice or rewrite.
    const poker::StoredName::Fitted fitted = poker::StoredName::fit(stored);
    if (fitted.verdict == poker::StoredName::Verdict::FITS) return fitted.name;
    poker::StoredValueNotice::tell(key::NICKNAME, stored, poker::StoredName::describe(stored, fitted));
    // The cut name replaces the stored one, so later reads are short; a name that is not
    // text stays for whoever wants to look at it.
    if (fitted.verdict == poker::StoredName::Verdict::CUT) store().setText(key::NICKNAME, fitted.name);
    return fitted.name;
}
bool Settings::isAskedForNick() { return readBool(key::ASKED_NICK, fallback::ASKED_NICK); }
void Settings::setAskedForNick() { store().setBool(key::ASKED_NICK, true); }

GameSpeed Settings::getGameSpeed() {
    // The range check runs before the cast, so a stray stored number cannot become a GameSpeed
    // outside slow to fast.
    return static_cast<GameSpeed>(readIntIn(key::GAME_SPEED, fallback::GAME_SPEED, range::GAME_SPEED));
}

void Settings::setGameSpeed(GameSpeed speed) { writeInt(key::GAME_SPEED, speed); }

bool Settings::isAutoRefill() { return readBool(key::AUTO_REFILL, fallback::AUTO_REFILL); }
void Settings::setAutoRefill(bool on) { store().setBool(key::AUTO_REFILL, on); }

bool Settings::isShowAllHands() { return readBool(key::SHOW_ALL_HANDS, fallback::SHOW_ALL_HANDS); }
void Settings::setShowAllHands(bool on) { store().setBool(key::SHOW_ALL_HANDS, on); }

int Settings::getAvatar() { return readIntIn(key::AVATAR, fallback::AVATAR, range::AVATAR); }
void Settings::setAvatar(int avatar) { writeInt(key::AVATAR, avatar); }

int Settings::getBonusTime() {
    // "Never stored" (-1) is outside the range as well, so it too reads as the full hour.
    return readIntIn(key::BONUS_TIME, fallback::BONUS_TIME, range::BONUS_TIME);
}

void Settings::setBonusTime(int seconds) { writeInt(key::BONUS_TIME, seconds); }

int Settings::getBonusTimeStamp() {
    const double stored = store().getDouble(key::BONUS_TIME_STAMP, 0.0);
    if (stored == 0.0) {
        // The second read tells why the first gave zero: a stored 0.0 gives 0.0 again and passes
        // silently, while an absent key or another kind of value gives the fallback 1.0. Asking
        // contains then keeps the notice to a value that is really there.
        if (store().getDouble(key::BONUS_TIME_STAMP, 1.0) != 0.0 && store().contains(key::BONUS_TIME_STAMP))
            tellOtherKind(key::BONUS_TIME_STAMP, "a number", "of now");
        return now();
    }
    // Out of int's range the conversion would be undefined; such a value was never ours.
    if (!std::isfinite(stored) || stored < std::numeric_limits<int>::min() ||
        stored >= static_cast<double>(std::numeric_limits<int>::max()) + 1.0) {
        char shown[32];
        std::snprintf(shown, sizeof shown, "%g", stored);
        poker::StoredValueNotice::tell(key::BONUS_TIME_STAMP, shown, std::string(shown) + " is not a time: using now");
        return now();
    }
    // Drops the fraction. The upper bound tested above is 2147483648, itself excluded, so
    // 2147483647.5 passes and becomes 2147483647.
    return static_cast<int>(stored);
}

void Settings::setBonusTimeStamp() {
    // A double holds whole seconds exactly, far beyond the range of int that getBonusTimeStamp
    // accepts.
    store().setDouble(key::BONUS_TIME_STAMP, static_cast<double>(std::time(nullptr)));
}

bool Settings::isNoTimer() { return readBool(key::NO_TIMER, fallback::NO_TIMER); }
void Settings::setNoTimer(bool on) { store().setBool(key::NO_TIMER, on); }

std::uint64_t Settings::getMinimumBid() {
    const std::string text = store().getText(key::MINIMUM_BID, "");
    const std::string usingDefault = ": using the default " + poker::chipsToText(fallback::MINIMUM_BID);
    // Empty text can mean an absent key, a stored empty text or a value that is not text; only the
    // absent key goes without a notice.
    if (text.empty()) {
        if (store().contains(key::MINIMUM_BID))
            poker::StoredValueNotice::tell(key::MINIMUM_BID, "", "not decimal digits" + usingDefault);
        return fallback::MINIMUM_BID;
    }
    const std::optional<std::uint64_t> bigBlind = poker::chipsFromText(text);
    // No range applies here, unlike the integer settings: whatever amount chipsFromText yields is
    // returned as it is.
    if (bigBlind) return *bigBlind;
    poker::StoredValueNotice::tell(key::MINIMUM_BID, text, "not decimal digits within 64 bits" + usingDefault);
    return fallback::MINIMUM_BID;
}

void Settings::setMinimumBid(std::uint64_t bigBlind) { store().setText(key::MINIMUM_BID, poker::chipsToText(bigBlind)); }

int Settings::getMaxPlayers() { return readIntIn(key::MAX_PLAYERS, fallback::MAX_PLAYERS, range::MAX_PLAYERS); }
void Settings::setMaxPlayers(int seats) { writeInt(key::MAX_PLAYERS, seats); }

std::string Settings::getAdsKey() {
    const std::string stored = store().getText(key::ADS_KEY, "");
    // An absent key reads as empty text and fails the length check, so it takes the default by the
    // same path as a malformed one. Upper-case hexadecimal digits are refused too.
    return isLowerHex(stored, kAdsKeyLength) ? stored : std::string(kDefaultAdsKey);
}

// Stores the text as given; its form is judged in getAdsKey, so a malformed key stays in the store
// but is not returned.
void Settings::setAdsKey(const std::string& key) { store().setText(key::ADS_KEY, key); }
