#pragma once
// Passes every step of a hand on to several observers (borrowed), in the order added. Made
// to key by style, it tells them each seat's style (its place in the style table) as the
// seat's roster id, so figures kept per roster id are kept per style.

#include <vector>

#include "engine/PlayingStyle.h"
#include "table/TableObserver.h"

namespace sim {

class ObserverFanOut : public poker::TableObserver {
public:
    explicit ObserverFanOut(bool keyByStyle = false) : keyByStyle_(keyByStyle) {}

    void add(poker::TableObserver* observer) { observers_.push_back(observer); }

    void onHandStarted(const poker::HandStarted& e) override {
        poker::HandStarted told = e;
        if (keyByStyle_) {
            for (poker::SeatAtStart& seat : told.seats) {
                const poker::PlayingStyle* style = poker::PlayingStyles::find(seat.style);
                if (!style) style = &poker::PlayingStyles::classic();
                seat.profileId = static_cast<int>(style - poker::PlayingStyles::all().data());
            }
        }
        for (auto* o : observers_) o->onHandStarted(told);
    }
    void onHoleCards(const poker::HoleCardsDealt& e) override { for (auto* o : observers_) o->onHoleCards(e); }
    void onAction(const poker::ActionTaken& e) override { for (auto* o : observers_) o->onAction(e); }
    void onStreet(const poker::StreetDealt& e) override { for (auto* o : observers_) o->onStreet(e); }
    void onUncalledReturned(const poker::UncalledReturned& e) override {
        for (auto* o : observers_) o->onUncalledReturned(e);
    }
    void onShownHand(const poker::ShownHand& e) override { for (auto* o : observers_) o->onShownHand(e); }
    void onPotAwarded(const poker::PotAwarded& e) override { for (auto* o : observers_) o->onPotAwarded(e); }
    void onHandEnded(const poker::HandEnded& e) override { for (auto* o : observers_) o->onHandEnded(e); }

private:
    bool keyByStyle_;
    std::vector<poker::TableObserver*> observers_;
};

}  // namespace sim
