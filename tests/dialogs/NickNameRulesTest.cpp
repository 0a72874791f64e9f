#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameAssetsFixture.h"
#include "dialogs/NickNameRules.h"

namespace {

using poker::NickNameRules;
using Verdict = NickNameRules::Verdict;

class NickNameRulesTest : public GameAssetsTest {};

TEST_F(NickNameRulesTest, VerdictsAndTheTrimmedName) {
    struct Case {
        std::string typed;
        Verdict verdict;
        std::string name;
    } cases[] = {
        {"Bob", Verdict::ACCEPTED, "Bob"},
        {"   Bob  ", Verdict::ACCEPTED, "Bob"},
        {"B o b", Verdict::ACCEPTED, "B o b"},
        {"~!@#$%^&*()", Verdict::TOO_LONG, "~!@#$%^&*()"},
        {"0123456789", Verdict::ACCEPTED, "0123456789"},
        {" 0123456789 ", Verdict::ACCEPTED, "0123456789"},  // spaces do not count once trimmed
        {"01234567890", Verdict::TOO_LONG, "01234567890"},
        // Symbols the generated fonts carry: one character of two or three bytes each.
        {"\xE2\x99\xA0\xE2\x99\xA5\xE2\x99\xA6\xE2\x99\xA3\xC3\x97\xC2\xA9\xE2\x80\xA2\xE2\x80\xA6xy",
         Verdict::ACCEPTED,
         "\xE2\x99\xA0\xE2\x99\xA5\xE2\x99\xA6\xE2\x99\xA3\xC3\x97\xC2\xA9\xE2\x80\xA2\xE2\x80\xA6xy"},
        {"", Verdict::EMPTY, ""},
        {"          ", Verdict::EMPTY, ""},
        {"\t", Verdict::CONTROL, "\t"},
        {"a\x7F", Verdict::CONTROL, "a\x7F"},
        {"a\xC2\x85", Verdict::CONTROL, "a\xC2\x85"},          // U+0085, a C1 control
        {"a\xE2\x80\xA8", Verdict::CONTROL, "a\xE2\x80\xA8"},  // the line separator
        {"Jos\xC3\xA9", Verdict::ACCEPTED, "Jos\xC3\xA9"},      // Latin-1 and Latin Extended-A letters
        {"\xC5\x81\xC3\xB3" "d\xC5\xBA", Verdict::ACCEPTED, "\xC5\x81\xC3\xB3" "d\xC5\xBA"},
        {"\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD", Verdict::UNDRAWABLE, "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD"},  // Cyrillic
        {"\xC2\xA0", Verdict::UNDRAWABLE, "\xC2\xA0"},         // a no-break space is not trimmed
        {"a\xFF", Verdict::UNDRAWABLE, "a\xFF"},
        {"\xF0\x9F\x82\xA1", Verdict::UNDRAWABLE, "\xF0\x9F\x82\xA1"},
        // The "player" rule is the settings' own, not these rules'.
        {"Player", Verdict::ACCEPTED, "Player"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const NickNameRules::Checked checked = NickNameRules::check(c.typed);
        EXPECT_EQ(checked.verdict, c.verdict);
        EXPECT_EQ(checked.name, c.name);
    }
}

TEST_F(NickNameRulesTest, TheGlyphsOfTheNameFontsDecide) {
    // The edit box's, the seat's and the board message's fonts.
    ASSERT_EQ(NickNameRules::nameFonts().size(), 3u);
    const std::vector<std::string> none = {"fonts/missing.fnt"};
    const std::string cyrillic = "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD";
    EXPECT_EQ(NickNameRules::check(cyrillic, none).verdict, Verdict::ACCEPTED);
    EXPECT_EQ(NickNameRules::check(cyrillic, NickNameRules::nameFonts()).verdict, Verdict::UNDRAWABLE);
    // A font that keeps to ASCII (the buttons' captions) refuses an accented letter.
    EXPECT_EQ(NickNameRules::check("Jos\xC3\xA9", {"fonts/clarendon30by.fnt"}).verdict, Verdict::UNDRAWABLE);
    for (const std::string& font : NickNameRules::nameFonts()) {
        SCOPED_TRACE(font);
        EXPECT_EQ(NickNameRules::check(cyrillic, {font}).verdict, Verdict::UNDRAWABLE);
        EXPECT_EQ(NickNameRules::check("Jos\xC3\xA9", {font}).verdict, Verdict::ACCEPTED);
        EXPECT_EQ(NickNameRules::check("Jose", {font}).verdict, Verdict::ACCEPTED);
    }
    // Control characters are refused whatever a font holds.
    EXPECT_EQ(NickNameRules::check("a\tb", none).verdict, Verdict::CONTROL);
}

}  // namespace
