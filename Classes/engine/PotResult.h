#pragma once
// How one pot of a settled hand was paid: the game keeps these for the table to read after
// it announced the winners (the display interface gives only each seat's total).

#include <utility>
#include <vector>

namespace poker {

struct PotResult {
    unsigned long long amount = 0;
    std::vector<int> contributors;  // seat numbers with chips in the pot, folded ones too
    std::vector<int> eligible;      // seat numbers that could win it
    // Seat number and chips taken, adding up to `amount`; in the order the shares were paid.
    std::vector<std::pair<int, unsigned long long>> shares;
};

}  // namespace poker
