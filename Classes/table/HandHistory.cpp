/*
 * Keeps hands as JSON rows and reads them back by descending row id. All reading goes through
 * page, which skips rows it cannot parse; newest calls it repeatedly, following nextBefore, and
 * reverses the result at the end.
 */
#include "table/HandHistory.h"

#include <algorithm>
#include <climits>

#include "stage/base/Log.h"
#include "table/HandRecordJson.h"

namespace poker {
namespace {

// Hands read from the table per query while gathering a long export.
constexpr std::size_t kReadChunk = 500;

}  // namespace

HandHistory::HandHistory(HandsTable& table) : table_(table) {}

long long HandHistory::store(const HandRecord& record) {
    return table_.append(HandRecord::kVersion, record.humanSeat() != nullptr, writeHandRecordJson(record));
}

HandRecordBuilder::Sink HandHistory::sink() {
    // The lambda captures this object, so the sink must not be called after the history is gone.
    return [this](const HandRecord& r) { store(r); };
}

HandHistory::Page HandHistory::page(long long beforeNumber, bool humanPlayedOnly, std::size_t limit) const {
    Page out;
    const long long before = beforeNumber > 0 ? beforeNumber : LLONG_MAX;
    const std::vector<stage::StoredRecord> rows = table_.page(before, humanPlayedOnly, limit);
    for (const stage::StoredRecord& row : rows) {
        std::optional<HandRecord> r;
        if (row.version == HandRecord::kVersion) r = readHandRecordJson(row.body);
        if (!r) {
            stage::log("hand history: hand %lld cannot be read (version %d, %zu bytes); skipped",
                       static_cast<long long>(row.id), row.version, row.body.size());
            ++out.unreadable;
            continue;
        }
        r->number = row.id;
        out.hands.push_back(std::move(*r));
    }
    // Rows are compared, not readable hands, so skipped ones do not end the paging early. An exact
    // multiple of the limit costs one extra, empty page.
    if (rows.size() == limit && !rows.empty()) out.nextBefore = rows.back().id;
    return out;
}

HandHistory::Page HandHistory::newest(std::size_t last) const {
    Page out;
    long long before = 0;
    do {
        std::size_t want = kReadChunk;
        // Unreadable rows use up the quota too. For 1200 hands the reads ask for 500, 500 and 200;
        // the loop condition keeps this subtraction above 0.
        if (last) want = std::min(want, last - out.hands.size() - static_cast<std::size_t>(out.unreadable));
        Page p = page(before, false, want);
        out.unreadable += p.unreadable;
        for (HandRecord& h : p.hands) out.hands.push_back(std::move(h));
        before = p.nextBefore;
    } while (before > 0 && (!last || out.hands.size() + static_cast<std::size_t>(out.unreadable) < last));
    std::reverse(out.hands.begin(), out.hands.end());
    return out;
}

long long HandHistory::count() const { return table_.count(); }

}  // namespace poker
