/*
 * Puts the player's switches between the game and the audio service. Table sounds pass the silence
 * flag first and then take the same path as menu sounds. Fades are handed to the shared ramp
 * object, which changes the volume over later frames.
 */
#include "sound/SFX.h"

#include "assets/AssetNames.h"
#include "sound/CrossfadeBg.h"
#include "profile/Settings.h"
#include "stage/services/Audio.h"
#include "stage/base/Ref.h"

namespace {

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
    stage::Audio::shared().playMusic(assets::SOUNDS.music, /*loop=*/true);
    playingBg = true;
}

// Has no switch check, so music that is already playing can be stopped after the player turned
// music off.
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
    // With music switched off nothing resumes, yet the ramp below still runs and moves the volume.
    if (Settings::isMusic()) resumeBg();
    crossfade->fadeIn();
}

void SFX::fadeOutBg() {
    // Returns at once; the pause comes from the ramp's update about two seconds later.
    crossfade->fadeOut();
}

void SFX::playDeal() { playAtTable(assets::SOUNDS.deal); }
void SFX::playTimer() { playAtTable(assets::SOUNDS.timer); }
void SFX::playWin() { playAtTable(assets::SOUNDS.win); }
void SFX::playNewLevel() { playAtTable(assets::SOUNDS.newLevel); }
void SFX::playAllIn() { playAtTable(assets::SOUNDS.allIn); }
void SFX::playBet() { playAtTable(assets::SOUNDS.bet); }
void SFX::playFold() { playAtTable(assets::SOUNDS.fold); }
void SFX::playRaise() { playAtTable(assets::SOUNDS.raise); }
void SFX::playWarning() { playAtTable(assets::SOUNDS.warning); }
void SFX::playClick() { play(assets::SOUNDS.click); }
void SFX::playMenuBonus() { play(assets::SOUNDS.bonus); }
