#include "sound/SFX.h"

#include "assets/AssetNames.h"
#include "sound/CrossfadeBg.h"
#include "profile/Settings.h"
#include "stage/services/Audio.h"
#include "stage/base/Ref.h"

namespace {

// The sound files, by what they are for.
namespace sound {
constexpr const char* MUSIC = assets::SOUNDS.music;
constexpr const char* DEAL = assets::SOUNDS.deal;
constexpr const char* CLICK = assets::SOUNDS.click;
constexpr const char* TIMER = assets::SOUNDS.timer;
constexpr const char* WIN = assets::SOUNDS.win;
constexpr const char* NEW_LEVEL = assets::SOUNDS.newLevel;
constexpr const char* ALL_IN = assets::SOUNDS.allIn;
constexpr const char* BET = assets::SOUNDS.bet;
constexpr const char* FOLD = assets::SOUNDS.fold;
constexpr const char* RAISE = assets::SOUNDS.raise;
constexpr const char* WARNING = assets::SOUNDS.warning;
constexpr const char* MENU_BONUS = assets::SOUNDS.bonus;
}  // namespace sound

bool tableSilent = false;

// The table's own sounds stay silent while it plays a hand without the human.
void playAtTable(const char* path) {
    if (tableSilent) return;
    SFX::play(path);
}

}  // namespace

bool SFX::playingBg = false;
// The ramp keeps the reference it was made with for the life of the process.
CrossfadeBg* SFX::crossfade = stage::make<CrossfadeBg>().leak();

void SFX::setTableSilent(bool silent) { tableSilent = silent; }
bool SFX::isTableSilent() { return tableSilent; }

void SFX::playBg() {
    if (!Settings::isMusic()) return;
    stage::Audio::shared().playMusic(sound::MUSIC, /*loop=*/true);
    playingBg = true;
}

void SFX::pauseBg() {
    stage::Audio::shared().pauseMusic();
}

void SFX::resumeBg() {
    if (!Settings::isMusic()) return;
    stage::Audio::shared().resumeMusic();
}

void SFX::play(const char* path) {
    if (!Settings::isSFX()) return;
    stage::Audio::shared().playEffect(path);
}

void SFX::fadeInBg() {
    if (Settings::isMusic()) resumeBg();
    crossfade->fadeIn();
}

void SFX::fadeOutBg() {
    crossfade->fadeOut();
}

void SFX::playDeal() { playAtTable(sound::DEAL); }
void SFX::playTimer() { playAtTable(sound::TIMER); }
void SFX::playWin() { playAtTable(sound::WIN); }
void SFX::playNewLevel() { playAtTable(sound::NEW_LEVEL); }
void SFX::playAllIn() { playAtTable(sound::ALL_IN); }
void SFX::playBet() { playAtTable(sound::BET); }
void SFX::playFold() { playAtTable(sound::FOLD); }
void SFX::playRaise() { playAtTable(sound::RAISE); }
void SFX::playWarning() { playAtTable(sound::WARNING); }
void SFX::playClick() { play(sound::CLICK); }
void SFX::playMenuBonus() { play(sound::MENU_BONUS); }
