#include "common/Utf16.h"

#include "stage/base/Utf8.h"

namespace zq {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

void appendUtf16(std::u16string& out, char32_t c) {
    if (c < 0x10000) {
        out.push_back(static_cast<char16_t>(c));
    } else {
        c -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
    }
}

bool isContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// The second byte's allowed range for a lead byte; it excludes overlong forms, the UTF-16
// surrogates (ED A0..BF) and code points past U+10FFFF.
bool secondByteFits(unsigned char lead, unsigned char second) {
    if (lead == 0xE0) return second >= 0xA0 && second <= 0xBF;
    if (lead == 0xED) return second >= 0x80 && second <= 0x9F;
    if (lead == 0xF0) return second >= 0x90 && second <= 0xBF;
    if (lead == 0xF4) return second >= 0x80 && second <= 0x8F;
    return isContinuation(second);
}

}  // namespace

std::u16string utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        int length = 0;
        char32_t c = 0;
        if (lead < 0x80) {
            length = 1;
            c = lead;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            c = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            c = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            c = lead & 0x07;
        }
        if (length == 0) {  // a stray continuation byte or a lead byte that never starts a character
            out.push_back(static_cast<char16_t>(kReplacement));
            ++i;
            continue;
        }
        // A broken sequence is replaced up to the first byte that cannot continue it, and
        // reading resumes at that byte.
        int taken = 1;
        while (taken < length && i + taken < utf8.size()) {
            const auto b = static_cast<unsigned char>(utf8[i + taken]);
            if (taken == 1 ? !secondByteFits(lead, b) : !isContinuation(b)) break;
            c = (c << 6) | (b & 0x3F);
            ++taken;
        }
        if (taken == length) {
            appendUtf16(out, c);
        } else {
            out.push_back(static_cast<char16_t>(kReplacement));
        }
        i += static_cast<std::size_t>(taken);
    }
    return out;
}

std::string utf16ToUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const char16_t unit = utf16[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            stage::utf8::append(out, 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (utf16[i + 1] - 0xDC00));
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            stage::utf8::append(out, kReplacement);
        } else {
            stage::utf8::append(out, unit);
        }
    }
    return out;
}

}  // namespace zq
