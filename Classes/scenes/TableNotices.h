#pragma once
// The table's short notices of its seats ("Anna sits down", "Bob leaves the table"): held
// while a hand's result is on the board, so that they never cover who won, and shown
// together, a few lines at most, as soon as the board is free. Notices past that many in
// one moment are dropped: the seats themselves show who is there. Node-free: the table
// scene decides when the board is free and shows the text.

#include <string>
#include <vector>

namespace poker {

class TableNotices {
public:
    void post(std::string text);
    bool hasPending() const { return !pending_.empty(); }
    std::size_t pendingCount() const { return pending_.size(); }
    // The notices held so far as one message of at most `maxLines` lines (the oldest
    // first); none is held afterwards.
    std::string take(int maxLines);

private:
    std::vector<std::string> pending_;
};

}  // namespace poker
