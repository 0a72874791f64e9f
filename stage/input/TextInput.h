#pragma once
// Text entry through the platform (the on-screen keyboard or the desktop's typing).
// A widget opens an entry with Stage::openTextInput; the backend shows its keyboard and
// feeds what is typed into the Stage, which keeps the text and tells the handler.

#include <cstddef>
#include <string>

namespace stage {

struct TextInputRequest {
    std::string text;             // what the entry starts with
    std::string placeholder;      // shown while empty (backends that draw their own entry)
    std::size_t maxLength = 0;    // in characters (UTF-8 code points); 0 = unlimited
    bool numeric = false;         // digits only
    bool sensitive = false;       // no suggestions, no auto-correction
};

// Told about one entry from its opening to its end. Borrowed by the Stage: a handler that
// goes away while its entry is open must call Stage::closeTextInput first.
class TextInputHandler {
public:
    virtual ~TextInputHandler() = default;
    // The text after each change.
    virtual void onTextChanged(const std::string&) {}
    // The user confirmed the entry; it is closed.
    virtual void onTextCommitted(const std::string& text) = 0;
    // The entry was closed without confirming.
    virtual void onTextCancelled() {}
};

}  // namespace stage
