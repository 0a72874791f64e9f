#pragma once
// A value per seat number, in seat order: the map a hand's bookkeeping keeps for the few
// seats of one table. A short sorted list instead of a tree: a seat is found by a scan, and
// clear() keeps the storage, so a table's hands allocate nothing for it once the list has
// held a full table.

#include <cstddef>
#include <utility>
#include <vector>

namespace poker {

template <typename T>
class SeatMap {
public:
    using Entry = std::pair<int, T>;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    // The value of `seat`, made as T() when it has none.
    T& operator[](int seat) {
        auto it = entries_.begin();
        for (; it != entries_.end() && it->first <= seat; ++it) {
            if (it->first == seat) return it->second;
        }
        return entries_.insert(it, Entry{seat, T()})->second;
    }
    // The value of `seat`, or null when it has none.
    const T* find(int seat) const {
        for (const Entry& entry : entries_) {
            if (entry.first == seat) return &entry.second;
        }
        return nullptr;
    }
    bool contains(int seat) const { return find(seat) != nullptr; }
    void clear() { entries_.clear(); }
    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }

    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;  // by seat number
};

}  // namespace poker
