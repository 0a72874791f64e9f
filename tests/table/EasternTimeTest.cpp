#include "table/EasternTime.h"

#include <gtest/gtest.h>

namespace {

TEST(EasternTimeTest, StandardAndSummerTimeAroundTheirChanges) {
    struct Case {
        std::int64_t utc;
        std::string eastern;
    };
    const std::vector<Case> cases = {
        {0, "1969/12/31 19:00:00"},
        {1736991000, "2025/01/15 20:30:00"},             // 2025-01-16 01:30 UTC
        {1741503599, "2025/03/09 01:59:59"},             // one second before summer time
        {1741503600, "2025/03/09 03:00:00"},             // 07:00 UTC: clocks jump to 3:00
        {1751644800, "2025/07/04 12:00:00"},             // 16:00 UTC in summer
        {1762063199, "2025/11/02 01:59:59"},             // the last summer second
        {1762063200, "2025/11/02 01:00:00"},             // 06:00 UTC: back to 1:00
        {1709535600, "2024/03/04 02:00:00"},             // a leap year, before its change
        {1710054000, "2024/03/10 03:00:00"},             // 2024's change, 07:00 UTC
        {4102444800, "2099/12/31 19:00:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(poker::easternTimeText(c.utc), c.eastern) << c.utc;
}

}  // namespace
