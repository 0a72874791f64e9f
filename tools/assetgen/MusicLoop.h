#pragma once

#include "Signal.h"

namespace assetgen {

class AssetWriter;

// The background music: an eight-bar lounge loop (electric piano, walking bass, vibes and
// brushed drums) of exactly 24 seconds. Notes and the room ring past the end wrap around to
// the start, so the loop joins without a seam.
class MusicLoop {
public:
    static constexpr double BPM = 80;
    static constexpr int BARS = 8;
    static constexpr double BEAT = 60.0 / BPM;
    static constexpr double LENGTH = BARS * 4 * BEAT;

    struct Stereo {
        Signal left, right;
    };

    static Stereo render();
    static void write(AssetWriter& out);
};

}  // namespace assetgen
