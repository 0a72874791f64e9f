/*
 * Steps through a stored name one code point at a time, up to the limit, then reports the usable
 * head with a verdict that describe puts into words. Bytes beyond the limit are not decoded, so
 * malformed ones there yield CUT, not NOT_UTF8.
 */
#include "profile/StoredName.h"

#include "stage/base/Utf8.h"

namespace poker {

StoredName::Fitted StoredName::fit(std::string_view stored) {
    Fitted out;
    std::size_t at = 0;
    for (std::size_t n = 0; n < kMaxCharacters && at < stored.size(); ++n) {
        const stage::utf8::Decoded c = stage::utf8::decodeNext(stored, at);
        // The walk reads a malformed byte as a one-byte U+FFFD; a real U+FFFD takes three.
        if (c.codepoint == stage::utf8::kReplacement && c.length == 1) {
            out.verdict = Verdict::NOT_UTF8;
            return out;
        }
        at += c.length;
    }
    // The offset sits on a character boundary, so no sequence is split: eleven two-byte characters
    // stop at 20 of 22 bytes and give CUT.
    out.name = std::string(stored.substr(0, at));
    if (at < stored.size()) out.verdict = Verdict::CUT;
    return out;
}

std::string StoredName::describe(std::string_view stored, const Fitted& fitted) {
    switch (fitted.verdict) {
    case Verdict::CUT:
        return std::to_string(stored.size()) + " bytes, longer than " + std::to_string(kMaxCharacters) +
               " characters: cut to \"" + fitted.name + "\"";
    case Verdict::NOT_UTF8:
        return "not valid UTF-8: using the default name";
    case Verdict::FITS:
        break;
    }
    return "fits";
}

}  // namespace poker
