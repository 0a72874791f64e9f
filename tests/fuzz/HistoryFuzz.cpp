// libFuzzer target: arbitrary bytes as a stored hand's JSON and as a hand-history text.
// Nothing may crash or throw; a hand read from JSON writes back to JSON that reads the
// same, and its text reads back as one hand; every hand of a text is checked.
//
// Input: the first byte picks the reader (even: the JSON of a stored hand; odd: a text).

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "table/HandHistoryChecker.h"
#include "table/HandHistoryWriter.h"
#include "table/HandRecordJson.h"

namespace {

void check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "history fuzz: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    if (data[0] % 2 == 0) {
        const std::optional<poker::HandRecord> hand = poker::readHandRecordJson(text);
        if (!hand) return 0;
        const std::string again = poker::writeHandRecordJson(*hand);
        const std::optional<poker::HandRecord> back = poker::readHandRecordJson(again);
        check(back.has_value(), "a written hand does not read back");
        check(poker::writeHandRecordJson(*back) == again, "a hand changes on its way through JSON");
        const std::vector<poker::HistoryCheck> checks = poker::checkHandHistory(poker::handHistoryText(*hand));
        check(checks.size() == 1, "a hand's text does not read back as one hand");
        (void)poker::compareWithGame(checks[0], *hand);
    } else {
        for (const poker::HistoryCheck& c : poker::checkHandHistory(text)) check(c.firstLine > 0, "a hand without a line");
    }
    return 0;
}
