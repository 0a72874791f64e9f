// Names read from the store are brought within the name rules: cut after ten characters,
// dropped when they are not UTF-8.
#include "profile/StoredName.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using poker::StoredName;
using Verdict = StoredName::Verdict;

// Gives raw byte strings to fit and compares both the verdict and the returned name, then hands
// one huge input to describe together with the result fit gave for it. The limit counts characters
// and not bytes, and a cut falls between characters. A rejected name comes back empty, just as a
// stored empty name does, so the verdict is what tells the two apart.
TEST(StoredName, FitsCutsOrDropsAStoredName) {
    struct Case {
        const char* name;
        std::string stored;
        Verdict verdict;
        std::string fitted;
    };
    // Ten characters in twenty bytes: a limit that counted bytes would cut this one after its
    // fifth character.
    const std::string tenAccented = "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9";
    const Case cases[] = {
        {"empty", "", Verdict::FITS, ""},
        {"short", "Ace", Verdict::FITS, "Ace"},
        {"exactly ten", "0123456789", Verdict::FITS, "0123456789"},
        {"eleven", "0123456789X", Verdict::CUT, "0123456789"},
        {"ten two-byte characters", tenAccented, Verdict::FITS, tenAccented},
        {"eleven two-byte characters: cut between characters", tenAccented + "\xC3\xA9", Verdict::CUT, tenAccented},
        {"a four-byte character kept whole", "012345678\xF0\x9F\x83\x8F!", Verdict::CUT, "012345678\xF0\x9F\x83\x8F"},
        {"a real replacement character", "\xEF\xBF\xBD", Verdict::FITS, "\xEF\xBF\xBD"},
        {"a stray continuation byte", "Ace\x80", Verdict::NOT_UTF8, ""},
        {"a lead byte at the end", "Ace\xC3", Verdict::NOT_UTF8, ""},
        {"an overlong form", "\xC0\xAF", Verdict::NOT_UTF8, ""},
        {"a surrogate", "\xED\xA0\x80", Verdict::NOT_UTF8, ""},
        {"bad bytes after the cut are cut away", "0123456789\xFF\xFF", Verdict::CUT, "0123456789"},
    };
    for (const Case& c : cases) {
        const StoredName::Fitted f = StoredName::fit(c.stored);
        EXPECT_EQ(f.verdict, c.verdict) << c.name;
        EXPECT_EQ(f.name, c.fitted) << c.name;
    }
}

TEST(StoredName, ATenMegabyteNameIsCutToItsHead) {
    const std::string huge = "Megan" + std::string(10 * 1024 * 1024, 'x');
    const StoredName::Fitted f = StoredName::fit(huge);
    EXPECT_EQ(f.verdict, Verdict::CUT);
    EXPECT_EQ(f.name, "Meganxxxxx");
    const std::string said = StoredName::describe(huge, f);
    EXPECT_NE(said.find("cut to \"Meganxxxxx\""), std::string::npos) << said;
    // The text quotes the ten-character name. If it quoted the stored name it would grow to ten
    // megabytes and break this bound.
    EXPECT_LT(said.size(), 200u);
}

}  // namespace
