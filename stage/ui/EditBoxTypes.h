#pragma once
// What kind of text an EditBox asks for and how the keyboard should look. Only some of
// these change behaviour on the desktop (see EditBox); the rest are kept for platforms
// whose keyboards use them.

#include <cstdint>

namespace stage {

enum class EditBoxInputMode : std::uint8_t {
    Any,          // any text, several lines allowed where the platform can
    EmailAddress,
    Numeric,      // digits only
    PhoneNumber,
    Url,
    Decimal,
    SingleLine,   // any text on one line
};

enum class EditBoxInputFlag : std::uint8_t {
    None,
    Password,                   // shown as '*'
    Sensitive,                  // no suggestions, no auto-correction
    InitialCapsWord,
    InitialCapsSentence,
    InitialCapsAllCharacters,
};

enum class KeyboardReturnType : std::uint8_t { Default, Done, Send, Search, Go };

}  // namespace stage
