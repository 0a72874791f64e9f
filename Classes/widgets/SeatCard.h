#pragma once
// A small card over the table with what the human has seen of one opponent: its name, its
// playing style's name and, once enough hands have been played with it, its VPIP, pre-flop
// raise and went-to-showdown shares with the number of those hands; before that it says
// "new" instead of the figures. The card takes values and keeps none of the game; it takes
// no touches itself (opening and closing are its owner's), so nothing under it is blocked.
// Main thread only.

#include <string>
#include <vector>

#include "profile/PokerFigures.h"
#include "stage/scene/Node.h"

namespace stage {
class BitmapLabel;
class ColorLayer;
}

namespace poker {

struct SeatCardValues {
    std::string name;
    std::string style;     // the style's shown name; empty: no line for it
    PokerFigures figures;  // hands, vpipHands, vpip, pfr, flopsSeen and showdowns are read
};

class SeatCard : public stage::Node {
public:
    // Fewer hands than this show as "new".
    static constexpr std::uint64_t kLeastHands = 20;

    // Null when a label's font cannot be loaded.
    static SeatCard* create(const SeatCardValues& values);

    // Shows other values (the same card for another seat).
    void show(const SeatCardValues& values);
    // The text lines the card shows for `values`, top to bottom.
    static std::vector<std::string> linesOf(const SeatCardValues& values);
    const std::vector<std::string>& getLines() const { return lines_; }
    const std::vector<stage::BitmapLabel*>& getLabels() const { return labels_; }

protected:
    SeatCard() = default;
    bool initWithValues(const SeatCardValues& values);

private:
    // Children, held by the card as their parent.
    stage::ColorLayer* edge_ = nullptr;
    stage::ColorLayer* fill_ = nullptr;
    std::vector<stage::BitmapLabel*> labels_;  // name, style, three lines of figures
    std::vector<std::string> lines_;
};

}  // namespace poker
