#pragma once
// Builds one HandRecord per hand from a table's events and hands each finished record to
// its sink (the hand history's store, a test). A hand cut off before its end (the table
// says so, a new hand begins, or `cutOff` is called as the table goes away) is handed over
// unfinished, with every stack as the last move left it and, when the human was still in
// it, the human's fold last: leaving a table folds the hand (the chips bid stay in it).
//
// Main thread only, as the table's events are.

#include <functional>
#include <optional>

#include "table/HandRecord.h"
#include "table/TableObserver.h"

namespace poker {

class HandRecordBuilder : public TableObserver {
public:
    using Sink = std::function<void(const HandRecord&)>;

    explicit HandRecordBuilder(Sink sink);
    ~HandRecordBuilder() override;
    HandRecordBuilder(const HandRecordBuilder&) = delete;
    HandRecordBuilder& operator=(const HandRecordBuilder&) = delete;

    void onHandStarted(const HandStarted& e) override;
    void onHoleCards(const HoleCardsDealt& e) override;
    void onAction(const ActionTaken& e) override;
    void onStreet(const StreetDealt& e) override;
    void onUncalledReturned(const UncalledReturned& e) override;
    void onShownHand(const ShownHand& e) override;
    void onPotAwarded(const PotAwarded& e) override;
    void onHandEnded(const HandEnded& e) override;

    // Ends the hand in progress, if any, as unfinished and hands it to the sink.
    void cutOff();
    bool inHand() const { return current_.has_value(); }

private:
    SeatRecord* seatLocked(int seat);
    void finish(bool finished);
    static void addLeavingFold(HandRecord& record);

    Sink sink_;
    std::optional<HandRecord> current_;
};

}  // namespace poker
