#pragma once
// What the nick-name dialog accepts before the settings see a name: the typed text
// without the spaces around it, at most kMaxCharacters characters (code points, so a
// name of accented or symbol characters is never cut inside one), no control
// characters, at least one visible character, and only characters every font that
// shows the name has a glyph for, so the name reads the same at the table as it was
// typed and crosses to the host intact. The "player" rule and the refusal of an empty
// name stay with Settings::setNickName.
//
// A font of the list that cannot be loaded constrains nothing (the engine logs it).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "profile/StoredName.h"

namespace poker {

class NickNameRules {
public:
    // The same limit the store's names are cut to when read.
    static constexpr std::size_t kMaxCharacters = StoredName::kMaxCharacters;

    enum class Verdict {
        ACCEPTED,
        EMPTY,         // nothing but spaces
        TOO_LONG,      // more than kMaxCharacters characters
        CONTROL,       // a control character (also a line break or a tab)
        UNDRAWABLE,    // a character one of the fonts has no glyph for
    };
    struct Checked {
        Verdict verdict = Verdict::EMPTY;
        std::string name;  // the trimmed name, as it is to be stored
    };

    // The fonts the game shows a nick name in: the edit box, the seat's label and the
    // table's board message.
    static const std::vector<std::string>& nameFonts();

    // Checks `typed` against the glyphs of `fonts` (paths under the asset root).
    static Checked check(std::string_view typed, const std::vector<std::string>& fonts);
    static Checked check(std::string_view typed) { return check(typed, nameFonts()); }

    // The text without the spaces at either end.
    static std::string trimmed(std::string_view text);
    static bool isControl(std::uint32_t codepoint);

    NickNameRules() = delete;
};

}  // namespace poker
