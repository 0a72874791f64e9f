#pragma once
// The menu's hourly chip bonus as a button: while counting down it is disabled and reads
// "in MM:SS"; once the hour is over it is enabled, reads "Collect!" and waves. Collecting
// restarts the hour; the menu grants the chips in its own handler, which runs after the
// timer's (BonusCountdown does the arithmetic).
//
// Where it departs from what a reader may assume: the countdown follows the wall clock
// as well as its one-second ticks. A tick takes one second off, and more when the clock
// says more has passed since the countdown was last anchored, so time the program spent
// in the background (when the engine's clock, and with it the ticks, stood still) counts
// as soon as the ticks run again. A clock set back never adds time nor makes the countdown
// negative.
//
// The clock is WallClock. The remainder and its time stamp are stored when the bonus is collected and when the
// timer leaves the screen. Main thread only.

#include "assets/AssetNames.h"
#include "stage/base/Ref.h"
#include "stage/scene/Action.h"
#include "stage/text/BitmapLabel.h"
#include "stage/ui/ControlButton.h"

namespace poker {

class BonusTimer : public stage::ControlButton {
public:
    static constexpr const char* kImage = assets::MENU.bonus;
    static constexpr const char* kFont = assets::FONTS.arial20bold.file;
    static constexpr float kLabelX = 100.0f, kLabelY = 35.0f;
    static constexpr float kTickSeconds = 1.0f;
    // The wave shown while the bonus waits to be collected.
    static constexpr float kWaveSeconds = 10.0f;
    static constexpr int kWaveGridX = 10, kWaveGridY = 5, kWaves = 10;
    static constexpr float kWaveAmplitude = 5.0f;

    // Null when the button's image or the label's font cannot be loaded.
    static BonusTimer* create();
    bool init() override;

    void startCounting();
    void tick();
    void showText();
    void onClick(stage::Node* sender, stage::ControlEvent event);
    void onExit() override;

    int getRemaining() const { return remaining_; }
    stage::BitmapLabel* getLabel() const { return label_; }
    bool isCounting() const { return tickAction_ != nullptr; }
    bool isWaving() const { return waveAction_ != nullptr; }

protected:
    BonusTimer() = default;

private:
    // Takes `remaining` as the countdown's value at the current time.
    void anchor(int remaining);

    int remaining_ = 0;
    stage::Ref<stage::Action> tickAction_;
    stage::Ref<stage::Action> waveAction_;
    stage::BitmapLabel* label_ = nullptr;  // a child, held by the button as its parent
    int anchorRemaining_ = 0;
    long long anchorStamp_ = 0;
};

}  // namespace poker
