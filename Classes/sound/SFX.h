#pragma once
// Every sound of the game. SFX decides whether a sound may play — the player's music and
// effects switches, read afresh on each call, and the table's silence, which the table
// sets while it plays a hand unseen (no-human mode) and which mutes the table's own
// sounds — and names the files; stage::Audio does the playing. Main thread only.

class CrossfadeBg;

class SFX {
public:
    // Set when playBg has started the music; never reset.
    static bool playingBg;
    // The one music ramp, made when the library loads and kept for the life of the
    // process (it is never destroyed).
    static CrossfadeBg* crossfade;

    // Starts the background music, looped, if music is switched on.
    static void playBg();
    // Pauses the music whatever the switches say.
    static void pauseBg();
    // Resumes the music if music is switched on.
    static void resumeBg();
    // Plays an effect file once if effects are switched on.
    static void play(const char* path);
    // Resumes the music (if switched on) and ramps its volume up from 0.
    static void fadeInBg();
    // Ramps the music volume down from 1; the music pauses when it reaches 0.
    static void fadeOutBg();

    // Whether the table's own sounds (the group below) are muted; off at start. The
    // table sets it as it starts and stops playing unseen.
    static void setTableSilent(bool silent);
    static bool isTableSilent();

    // Muted while the table is silent:
    static void playDeal();
    static void playTimer();
    static void playWin();
    static void playNewLevel();
    static void playAllIn();
    static void playBet();
    static void playFold();
    static void playRaise();
    static void playWarning();
    // Sound in every mode:
    static void playClick();
    static void playMenuBonus();
};
