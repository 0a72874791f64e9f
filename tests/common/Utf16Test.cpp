// Text between UTF-8 and UTF-16: characters of every length round-trip, and each broken
// piece of input becomes one U+FFFD, never a crash.

#include <gtest/gtest.h>

#include "common/Utf16.h"

namespace {

struct Utf8Case {
    const char* what;
    std::string utf8;
    std::u16string utf16;
};

// A cut-off sequence whose bytes were valid so far gives one U+FFFD: F0 9F 98 at the end is one
// piece. Where the second byte is not allowed after the lead, as in E0 80 AF, each byte is
// replaced alone, giving three. The byte that breaks a sequence is read again, so the z after E2
// 82 survives.
const Utf8Case kUtf8Cases[] = {
    {"ascii", "Ace", u"Ace"},
    {"two bytes", "Z\xC3\xBC", u"Z\u00FC"},
    {"three bytes", "\xE2\x82\xAC", u"\u20AC"},
    {"four bytes", "\xF0\x9F\x98\x80!", u"\U0001F600!"},
    {"highest", "\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
    {"embedded nul", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
    {"stray continuation", "a\x80z", u"a\uFFFDz"},
    {"bad lead bytes", "\xFF\xFE\xC0\xC1", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
    {"truncated at end", "cut \xF0\x9F\x98", u"cut \uFFFD"},
    {"truncated before ascii", "\xE2\x82z", u"\uFFFDz"},
    {"overlong three", "\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},
    {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
    {"beyond U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
    {"new lead inside", "\xF0\x9F\xE2\x82\xAC", u"\uFFFD\u20AC"},
};

}  // namespace

TEST(Utf16Test, Utf8BecomesUtf16WithBrokenPiecesReplaced) {
    for (const Utf8Case& c : kUtf8Cases) {
        EXPECT_EQ(zq::utf8ToUtf16(c.utf8), c.utf16) << c.what;
    }
}

TEST(Utf16Test, Utf16BecomesUtf8WithLoneSurrogatesReplaced) {
    // The lone surrogates are built from char16_t values because a string literal may not name
    // them with an escape.
    const struct {
        const char* what;
        std::u16string utf16;
        std::string utf8;
    } cases[] = {
        {"pair", u"\U0001F0A1", "\xF0\x9F\x82\xA1"},
        {"bmp", u"\u4E2D\u00E9", "\xE4\xB8\xAD\xC3\xA9"},
        {"lone high at end", std::u16string(1, char16_t(0xD83D)), "\xEF\xBF\xBD"},
        {"lone low", std::u16string{char16_t(0xDE00), u'x'}, "\xEF\xBF\xBDx"},
        {"high then ascii", std::u16string{char16_t(0xD83D), u'x'}, "\xEF\xBF\xBDx"},
        {"empty", u"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(zq::utf16ToUtf8(c.utf16), c.utf8) << c.what;
}

TEST(Utf16Test, ValidTextRoundTrips) {
    for (const Utf8Case& c : kUtf8Cases) {
        const std::u16string once = zq::utf8ToUtf16(c.utf8);
        // Broken inputs take part too. The first conversion has already replaced their bad bytes,
        // so the comparison starts from that UTF-16 text and not from the original bytes.
        EXPECT_EQ(zq::utf8ToUtf16(zq::utf16ToUtf8(once)), once) << c.what;
    }
}
