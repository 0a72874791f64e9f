#pragma once
// One info line when a stored value cannot be used as it is and its default (or a cut
// form) is read instead: "stored <key>: <what is wrong>; <what is used>". Getters run
// many times a frame, so each (store file, key, stored value) is told once per run; a
// different bad value under the same key is told again.

#include <string>
#include <string_view>

namespace poker {

class StoredValueNotice {
public:
    // Logs the line the first time for this key and stored value; `value` is what
    // makes this bad value distinct (a long one is hashed, never kept whole).
    static void tell(std::string_view key, std::string_view value, const std::string& problem);

    StoredValueNotice() = delete;
};

}  // namespace poker
