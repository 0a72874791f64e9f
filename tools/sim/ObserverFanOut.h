#pragma once
// Passes every step of a hand on to several observers (borrowed), in the order added.

#include <vector>

#include "table/TableObserver.h"

namespace sim {

class ObserverFanOut : public poker::TableObserver {
public:
    void add(poker::TableObserver* observer) { observers_.push_back(observer); }

    void onHandStarted(const poker::HandStarted& e) override { for (auto* o : observers_) o->onHandStarted(e); }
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
    std::vector<poker::TableObserver*> observers_;
};

}  // namespace sim
