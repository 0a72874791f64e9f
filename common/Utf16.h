#pragma once
// Text between the game's UTF-8 and Java's UTF-16. Java strings are made from UTF-16
// (NewString) rather than the VM's "modified UTF-8", which cannot carry characters beyond
// U+FFFF as four bytes. Each malformed piece of input (a bad or truncated UTF-8 sequence,
// an overlong or surrogate encoding, a lone UTF-16 surrogate) becomes one U+FFFD.

#include <cstddef>
#include <string>
#include <string_view>

namespace zq {

std::u16string utf8ToUtf16(std::string_view utf8);
std::string utf16ToUtf8(std::u16string_view utf16);

}  // namespace zq
