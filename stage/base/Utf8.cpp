#include "stage/base/Utf8.h"

namespace stage::utf8 {
namespace {

bool isContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

bool isCharacter(std::uint32_t c) { return c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF); }

}  // namespace

Decoded decodeNext(std::string_view text, std::size_t at) {
    if (at >= text.size()) return {};
    const auto b0 = static_cast<unsigned char>(text[at]);
    if (b0 < 0x80) return {b0, 1};
    std::size_t length = 0;
    std::uint32_t c = 0;
    std::uint32_t smallest = 0;  // below it the form is overlong
    if ((b0 & 0xE0) == 0xC0) {
        length = 2, c = b0 & 0x1F, smallest = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        length = 3, c = b0 & 0x0F, smallest = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        length = 4, c = b0 & 0x07, smallest = 0x10000;
    } else {
        return {kReplacement, 1};  // a continuation byte or 0xF8..0xFF
    }
    if (text.size() - at < length) return {kReplacement, 1};
    for (std::size_t k = 1; k < length; ++k) {
        const auto b = static_cast<unsigned char>(text[at + k]);
        if (!isContinuation(b)) return {kReplacement, 1};
        c = (c << 6) | (b & 0x3F);
    }
    if (c < smallest || !isCharacter(c)) return {kReplacement, 1};
    return {c, length};
}

void append(std::string& out, std::uint32_t c) {
    if (!isCharacter(c)) c = kReplacement;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string encode(std::uint32_t codepoint) {
    std::string out;
    append(out, codepoint);
    return out;
}

std::vector<std::uint32_t> decode(std::string_view text) {
    std::vector<std::uint32_t> out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const Decoded d = decodeNext(text, i);
        out.push_back(d.codepoint);
        i += d.length;
    }
    return out;
}

std::size_t count(std::string_view text) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size(); ++n) i += decodeNext(text, i).length;
    return n;
}

std::size_t prefixLength(std::string_view text, std::size_t characters) {
    std::size_t i = 0;
    for (std::size_t n = 0; n < characters && i < text.size(); ++n) i += decodeNext(text, i).length;
    return i;
}

std::size_t lastCharacterLength(std::string_view text) {
    // The last character starts at the nearest byte that is not a continuation byte, if
    // a well-formed sequence from there reaches the end exactly; otherwise the last byte
    // is a character of its own. No well-formed sequence can start earlier and cover
    // that byte, so this agrees with a walk from the front.
    const std::size_t size = text.size();
    for (std::size_t back = 1; back <= 4 && back <= size; ++back) {
        const std::size_t at = size - back;
        if (isContinuation(static_cast<unsigned char>(text[at]))) continue;
        return decodeNext(text, at).length == back ? back : 1;
    }
    return size == 0 ? 0 : 1;
}

}  // namespace stage::utf8
