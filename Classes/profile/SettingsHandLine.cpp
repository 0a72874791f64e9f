// The two switches of the line under the human's cards: the hand's name ("handname", on
// by default) and the chance to win beside it ("winchance", off by default). A stored
// value that is not a yes or no reads as the default.
#include "profile/GameStore.h"
#include "profile/Settings.h"

namespace {

constexpr const char* HAND_NAME_KEY = "handname";
constexpr const char* WIN_CHANCE_KEY = "winchance";
constexpr bool HAND_NAME_DEFAULT = true;
constexpr bool WIN_CHANCE_DEFAULT = false;

bool readSwitch(const char* key, bool fallback) {
    stage::Store& store = poker::GameStore::get();
    const bool asFalse = store.getBool(key, false);
    return asFalse == store.getBool(key, true) ? asFalse : fallback;
}

}  // namespace

bool Settings::isHandName() { return readSwitch(HAND_NAME_KEY, HAND_NAME_DEFAULT); }
void Settings::setHandName(bool on) { poker::GameStore::get().setBool(HAND_NAME_KEY, on); }
bool Settings::isWinChance() { return readSwitch(WIN_CHANCE_KEY, WIN_CHANCE_DEFAULT); }
void Settings::setWinChance(bool on) { poker::GameStore::get().setBool(WIN_CHANCE_KEY, on); }
