#pragma once
// Walking UTF-8 text one character at a time, shared by text layout, text entry and the
// edit box so they agree on what a character is.
//
// A byte that does not start a well-formed sequence reads as U+FFFD and is one character
// of one byte: a stray continuation byte, a lead byte without enough continuation bytes
// (also at the end of the text), an overlong form, a surrogate (U+D800..U+DFFF) or a
// value beyond U+10FFFF. The walk then goes on at the next byte, so every byte of any
// string belongs to exactly one character.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace stage::utf8 {

inline constexpr std::uint32_t kReplacement = 0xFFFD;

// One character read from text: its code point and how many bytes it took (1 to 4).
struct Decoded {
    std::uint32_t codepoint = 0;
    std::size_t length = 0;
};

// The character that starts at byte `at`; {0, 0} when `at` is at or past the end.
Decoded decodeNext(std::string_view text, std::size_t at);

// Appends the UTF-8 form of `codepoint`; a surrogate or a value beyond U+10FFFF is
// written as U+FFFD.
void append(std::string& out, std::uint32_t codepoint);
std::string encode(std::uint32_t codepoint);

// Every code point of `text`, in order.
std::vector<std::uint32_t> decode(std::string_view text);

// How many characters `text` holds.
std::size_t count(std::string_view text);

// The bytes of the first `characters` characters (all of `text` when it has fewer).
std::size_t prefixLength(std::string_view text, std::size_t characters);

// The byte length of the last character (what Backspace removes); 0 for empty text.
std::size_t lastCharacterLength(std::string_view text);

}  // namespace stage::utf8
