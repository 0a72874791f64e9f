#pragma once
// The pot panel at the bottom of the table: a stretchable plate listing the total pot
// and, with side pots, the main pot and every side pot above it, in rows of two side by
// side so that the list stays low on the table. Many pots collapse to
// the total alone; a tap opens or closes the list (an open list comes to the front of
// its parent). While winners are paid the panel shows the shrinking total only.
//
// The panel takes the pots' amounts, main pot first.
//
// Where it departs from what a reader might assume: amounts are added and taken away
// without wrapping round — a sum past 2^64 - 1 stays at 2^64 - 1 and paying out more
// than the total leaves 0.
//
// Main thread only.

#include <cstdint>
#include <vector>

#include "stage/text/BitmapLabel.h"
#include "stage/ui/ControlButton.h"

namespace poker {

class PotGui : public stage::ControlButton {
public:
    // Null when the background or the font cannot be loaded.
    static PotGui* create();
    bool init() override;

    // The main pot first, then the side pots in order; empty pots are left out.
    void updatePots(std::vector<std::uint64_t> pots);
    void removeCash(std::uint64_t amount);
    void reset();
    void expand();
    void collapse();
    void updateSize(float height);
    // One line, "<caption> <short amount>"; null when the font cannot be loaded.
    stage::BitmapLabel* createLabel(const char* caption, std::uint64_t amount);
    void onClick(stage::Node* sender, stage::ControlEvent event);

    // The lines, bottom one (the total) first.
    const std::vector<stage::BitmapLabel*>& getLabels() const { return labels_; }
    float getMaxLabelWidth() const { return maxLabelWidth_; }
    // The columns the pot lines stand in (1 for a single pot or none).
    int getColumns() const { return columns_; }
    bool isExpanded() const { return expanded_; }
    std::uint64_t getTotal() const { return total_; }

protected:
    PotGui() = default;

private:
    stage::Size backgroundSize() const;
    void placeLabel(stage::BitmapLabel* label, std::size_t index);
    float listWidth() const;
    int rows() const;

    std::vector<stage::BitmapLabel*> labels_;  // children
    float maxLabelWidth_ = 0;
    int columns_ = 1;
    bool expanded_ = false;
    std::uint64_t total_ = 0;
};

}  // namespace poker
