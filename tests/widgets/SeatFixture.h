#pragma once
// A seat widget on the game's real assets, placed where the table puts seat `seat`, and
// helpers to read what it shows.

#include <string>

#include "GameAssetsFixture.h"
#include "stage/render/TextureCache.h"
#include "widgets/PlayerGui.h"
#include "widgets/TimerListener.h"

// Counts onTimerDone and runs an optional reaction inside the call.
class CountingListener : public poker::TimerListener {
public:
    void onTimerDone() override {
        ++calls;
        if (reaction) reaction();
    }
    int calls = 0;
    std::function<void()> reaction;
};

class SeatTest : public GameAssetsTest {
protected:
    poker::PlayerGui* addSeat(int seat, int avatar = 1) {
        poker::PlayerGui* gui = poker::PlayerGui::create(seat, avatar);
        if (!gui) return nullptr;
        gui->setPosition(512, 300);
        gui->timerListener = &listener;
        scene->addChild(gui);
        return gui;
    }
    static stage::Texture* texture(const std::string& path) { return stage::TextureCache::shared().getTexture(path); }
    int tickSounds() const {
        int n = 0;
        for (const std::string& path : sound->effectsPlayed()) n += path == "sfx/timer_tick.wav";
        return n;
    }

    CountingListener listener;
};
