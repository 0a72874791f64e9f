#pragma once
// A name read from the store (the nick-name setting, a profile's name) brought within
// the name rules before anything shows it: at most kMaxCharacters characters, valid
// UTF-8. A longer name is cut after its first kMaxCharacters characters, reading only
// those (a stored name of megabytes costs no more than a short one); one that is not
// UTF-8 cannot be shown as it was meant and is not used at all.

#include <cstddef>
#include <string>
#include <string_view>

namespace poker {

class StoredName {
public:
    // The most characters (code points) a name may have; the nick-name dialog takes no more.
    static constexpr std::size_t kMaxCharacters = 10;

    enum class Verdict {
        FITS,       // used as stored
        CUT,        // longer than the rule: `name` is its head
        NOT_UTF8,   // not a valid UTF-8 text: `name` is empty, the caller uses its default
    };
    struct Fitted {
        Verdict verdict = Verdict::FITS;
        std::string name;
    };

    static Fitted fit(std::string_view stored);

    // For a log line: what fit() did, e.g. "10000000 bytes, cut to its first 10 characters".
    static std::string describe(std::string_view stored, const Fitted& fitted);

    StoredName() = delete;
};

}  // namespace poker
