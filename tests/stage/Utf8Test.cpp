/*
 * Checks the UTF-8 helpers one character at a time and then over whole strings. Decoding takes a
 * well-formed character whole and turns a malformed sequence into one replacement per byte. The
 * second test holds decoding, counting, cutting and measuring the last character to the same
 * division of a text, since an editor that mixes them would otherwise cut inside a character. The
 * last test goes the other way, from code points to bytes and back.
 */
#include "stage/base/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace utf8 = stage::utf8;
// Stands for malformed input together with a length of 1, so a caller moves on by a single byte
// and can pick up a good character right behind a bad one.
constexpr std::uint32_t kBad = utf8::kReplacement;

TEST(Utf8, DecodesTheFirstCharacterOrReplacesOneByte) {
    struct Case {
        const char* name;
        std::string text;
        std::uint32_t codepoint;
        std::size_t length;
    };
    // The rows take both ends of each length and the values just outside. "\xE2\x82\xAC" gives
    // 0x2000 + 0x80 + 0x2C = 0x20AC. "\xC0\xAF" would come to 0x2F, which fits in one byte, so it
    // is refused as overlong. Literals such as "\x80" "A" are split because a hex escape takes in
    // every hex digit after it, and NUL is built by length because a plain literal would end
    // there.
    const Case cases[] = {
        {"ASCII", "A", 'A', 1},
        {"NUL", std::string(1, '\0'), 0, 1},
        {"highest one-byte", "\x7F", 0x7F, 1},
        {"lowest two-byte", "\xC2\x80", 0x80, 2},
        {"e-acute", "\xC3\xA9z", 0xE9, 2},
        {"highest two-byte", "\xDF\xBF", 0x7FF, 2},
        {"lowest three-byte", "\xE0\xA0\x80", 0x800, 3},
        {"euro sign", "\xE2\x82\xAC", 0x20AC, 3},
        {"last before the surrogates", "\xED\x9F\xBF", 0xD7FF, 3},
        {"first after the surrogates", "\xEE\x80\x80", 0xE000, 3},
        {"highest three-byte", "\xEF\xBF\xBF", 0xFFFF, 3},
        {"lowest four-byte", "\xF0\x90\x80\x80", 0x10000, 4},
        {"playing card", "\xF0\x9F\x82\xA1", 0x1F0A1, 4},
        {"highest code point", "\xF4\x8F\xBF\xBF", 0x10FFFF, 4},
        {"stray continuation byte", "\x80" "A", kBad, 1},
        {"last continuation byte", "\xBF", kBad, 1},
        {"overlong slash, two bytes", "\xC0\xAF", kBad, 1},
        {"overlong 0x7F, two bytes", "\xC1\xBF", kBad, 1},
        {"overlong 0x7FF, three bytes", "\xE0\x9F\xBF", kBad, 1},
        {"overlong 0xFFFF, four bytes", "\xF0\x8F\xBF\xBF", kBad, 1},
        {"high surrogate", "\xED\xA0\x80", kBad, 1},
        {"low surrogate", "\xED\xBF\xBF", kBad, 1},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", kBad, 1},
        {"five-byte lead", "\xF8\x88\x80\x80\x80", kBad, 1},
        {"0xFF", "\xFF", kBad, 1},
        {"two-byte lead at the end", "\xC3", kBad, 1},
        {"three-byte lead, one continuation at the end", "\xE2\x82", kBad, 1},
        {"four-byte lead, two continuations at the end", "\xF0\x9F\x82", kBad, 1},
        {"lead followed by ASCII", "\xC3" "A", kBad, 1},
        {"three-byte sequence cut by a new lead", "\xE2\x82\xC3\xA9", kBad, 1},
    };
    for (const Case& c : cases) {
        const utf8::Decoded d = utf8::decodeNext(c.text, 0);
        EXPECT_EQ(d.codepoint, c.codepoint) << c.name;
        EXPECT_EQ(d.length, c.length) << c.name;
    }
    // A length of 0 marks the end; malformed bytes give 1, so a loop over a text cannot mistake
    // them for it.
    EXPECT_EQ(utf8::decodeNext("ab", 2).length, 0u) << "nothing is read at the end";
    EXPECT_EQ(utf8::decodeNext("a\xC3\xA9", 1).codepoint, 0xE9u) << "reads from the given byte";
}

TEST(Utf8, WalksWholeTextAndAgreesOnCountCutAndLastCharacter) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::uint32_t> codepoints;
        std::size_t lastLength;
    };
    // Bad bytes are judged one by one: in "a\x80\xC0\xAFz" the 0xC0 is replaced alone, and 0xAF is
    // then a stray continuation byte, which makes three replacements. The endings matter for
    // lastCharacterLength, which must not join a stray byte to the whole character before it:
    // "\xC3\xA9\x80" ends on 1 byte, not 3.
    const Case cases[] = {
        {"empty", "", {}, 0},
        {"ASCII", "ab", {'a', 'b'}, 1},
        {"one of each length", "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", {'a', 0xE9, 0x20AC, 0x1F600}, 4},
        {"ends on two bytes", "x\xC3\xA9", {'x', 0xE9}, 2},
        {"ends on three bytes", "\xE2\x82\xAC", {0x20AC}, 3},
        {"stray continuation and overlong", "a\x80\xC0\xAFz", {'a', kBad, kBad, kBad, 'z'}, 1},
        {"surrogate, byte by byte", "\xED\xA0\x80", {kBad, kBad, kBad}, 1},
        {"ends on a truncated sequence", "a\xE2\x82", {'a', kBad, kBad}, 1},
        {"ends on a continuation after a whole character", "\xC3\xA9\x80", {0xE9, kBad}, 1},
        {"ends on five continuation bytes", "\x80\x80\x80\x80\x80", {kBad, kBad, kBad, kBad, kBad}, 1},
        {"ends on an overlong pair", "a\xC1\xBF", {'a', kBad, kBad}, 1},
        {"ends beyond U+10FFFF", "\xF4\x90\x80\x80", {kBad, kBad, kBad, kBad}, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf8::decode(c.text), c.codepoints) << c.name;
        EXPECT_EQ(utf8::count(c.text), c.codepoints.size()) << c.name;
        EXPECT_EQ(utf8::lastCharacterLength(c.text), c.lastLength) << c.name;
        // Asking for three characters more than there are must give the size of the text and not
        // run past it.
        EXPECT_EQ(utf8::prefixLength(c.text, c.codepoints.size() + 3), c.text.size()) << c.name;
        // Cutting to all but one character leaves exactly what Backspace leaves.
        if (!c.codepoints.empty()) {
            // For "x\xC3\xA9", keeping one character gives 1 byte, and 3 - 2 is 1 as well. The
            // check above leaves out empty text, where the unsigned size() - 1 would wrap round.
            EXPECT_EQ(utf8::prefixLength(c.text, c.codepoints.size() - 1), c.text.size() - c.lastLength) << c.name;
        }
    }
    // Characters are asked for and bytes returned: 1 for "a" and 2 for e-acute make 3.
    EXPECT_EQ(utf8::prefixLength("a\xC3\xA9\xE2\x82\xAC", 2), 3u);
    EXPECT_EQ(utf8::prefixLength("abc", 0), 0u);
}

TEST(Utf8, EncodesEveryLengthAndRoundTrips) {
    struct Case {
        std::uint32_t codepoint;
        std::string bytes;
    };
    // Both ends of each length are here, 0x7F and 0x80 for instance, where the number of bytes
    // changes. The last three rows are not valid code points and encode as U+FFFD.
    const Case cases[] = {
        {'A', "A"},
        {0x7F, "\x7F"},
        {0x80, "\xC2\x80"},
        {0xE9, "\xC3\xA9"},
        {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"},
        {0x20AC, "\xE2\x82\xAC"},
        {0xFFFD, "\xEF\xBF\xBD"},
        {0xFFFF, "\xEF\xBF\xBF"},
        {0x10000, "\xF0\x90\x80\x80"},
        {0x1F0A1, "\xF0\x9F\x82\xA1"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
        {0xD800, "\xEF\xBF\xBD"},    // a surrogate is not a character
        {0xDFFF, "\xEF\xBF\xBD"},
        {0x110000, "\xEF\xBF\xBD"},  // beyond the last code point
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf8::encode(c.codepoint), c.bytes) << std::hex << c.codepoint;
        const utf8::Decoded back = utf8::decodeNext(c.bytes, 0);
        // Only the length is compared on the way back, because the invalid rows decode to U+FFFD
        // and not to the number that went in.
        EXPECT_EQ(back.length, c.bytes.size()) << std::hex << c.codepoint;
    }
    std::string text = "x";
    utf8::append(text, 0x20AC);
    EXPECT_EQ(text, "x\xE2\x82\xAC") << "append keeps what was there";
}

}  // namespace
