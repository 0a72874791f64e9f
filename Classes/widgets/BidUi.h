#pragma once
// A seat's bet lying on the table: a chip-stack plate with the amount, which the table
// flies from the seat to its bet position and on to the pot or a winner. It remembers the
// bet it was made for (`getAmount`) while it may show another figure for a while (a raise
// first shows its increment).
//
// The label is a child of the plate and lives with it.

#include <cstdint>

#include "assets/AssetNames.h"
#include "stage/scene/NineSlice.h"
#include "stage/text/BitmapLabel.h"

namespace poker {

class BidUi : public stage::NineSlice {
public:
    static constexpr const char* IMAGE = assets::SEAT.bid;
    static constexpr stage::Rect CAP_INSETS{23, 2, 2, 2};
    static constexpr const char* FONT = assets::FONTS.arial16yellow.file;
    static constexpr stage::Vec2 ANCHOR{0, 0.5f};
    static constexpr stage::Vec2 LABEL_POSITION{23, 11};
    static constexpr float LABEL_MARGIN = 28;  // added to the label's width

    // Null when the image or the font cannot be loaded.
    static BidUi* create(int seat, std::uint64_t amount);

    // Shows `value`; the remembered amount stays.
    void showNewValue(std::uint64_t value);
    void showOriginalValue() { showNewValue(amount_); }

    std::uint64_t getAmount() const { return amount_; }
    int getSeat() const { return seat_; }
    stage::BitmapLabel* getLabel() const { return label_; }

protected:
    BidUi() = default;

private:
    bool initWithBid(int seat, std::uint64_t amount);

    std::uint64_t amount_ = 0;
    int seat_ = 0;
    stage::BitmapLabel* label_ = nullptr;  // child
};

}  // namespace poker
