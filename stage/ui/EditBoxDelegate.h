#pragma once
// Told about an EditBox's entry. Only the return is required; the rest do nothing unless
// overridden. Borrowed by the box: a delegate that goes first must clear itself there.

#include <string>

namespace stage {

class EditBox;

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox*) {}
    virtual void editBoxEditingDidEnd(EditBox*) {}
    virtual void editBoxTextChanged(EditBox*, const std::string&) {}
    // The user confirmed the entry (Enter, the keyboard's return key); the box holds the
    // confirmed text.
    virtual void editBoxReturn(EditBox* box) = 0;
};

}  // namespace stage
