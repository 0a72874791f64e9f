#include "sound/SFX.h"

#include "sound/CrossfadeBg.h"
#include "profile/Settings.h"
#include "stage/services/Audio.h"
#include "stage/base/Ref.h"

namespace {

// The sound files, by what they are for.
namespace sound {
constexpr const char* MUSIC = "sfx/bg.mp3";
constexpr const char* DEAL = "sfx/deal.wav";
constexpr const char* CLICK = "sfx/click.wav";
constexpr const char* TIMER = "sfx/timer_tick.wav";
constexpr const char* WIN = "sfx/win.wav";
constexpr const char* NEW_LEVEL = "sfx/win 2.wav";
constexpr const char* ALL_IN = "sfx/all_in.wav";
constexpr const char* BET = "sfx/raise_bet.mp3";
constexpr const char* FOLD = "sfx/fold.wav";
constexpr const char* RAISE = "sfx/raise_more.wav";
constexpr const char* WARNING = "sfx/warning.wav";
constexpr const char* MENU_BONUS = "sfx/coinshake.mp3";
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
