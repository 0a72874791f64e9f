#pragma once

#include "Signal.h"

namespace assetgen {

class AssetWriter;

// Synthesises the game's effects: card deal, click, timer tick, chips to the pot or the
// winner, the level-up fanfare, the all-in push, bet and raise chips, the fold swish, the
// warning beep and the coin shake of the bonus. Each sound has its own fixed seed.
class SoundEffects {
public:
    static Signal deal();
    static Signal click();
    static Signal tick();
    static Signal chipsWin();
    static Signal fanfare();
    static Signal allIn();
    static Signal bet();
    static Signal fold();
    static Signal raise();
    static Signal warning();
    static Signal coinShake();

    static void writeAll(AssetWriter& out);
};

}  // namespace assetgen
