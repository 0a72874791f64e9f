#pragma once
// A mix-in that owns a hidden edit box, only to open the platform's text entry for a
// number, and turns the player's confirmation into onEditTextChanged(text). The box is
// never added to a scene; only the entry it opens is seen.
//
// The helper holds the box's one lasting reference and is the box's delegate; the
// destructor closes an entry still open and lets the box go. Main thread only.

#include "stage/base/Ref.h"
#include "stage/ui/EditBox.h"
#include "stage/ui/EditBoxDelegate.h"

class EditBoxHelper : public stage::EditBoxDelegate {
public:
    static constexpr const char* kPlaceholder = "Enter your bid amount";
    // The length of the largest unsigned 64-bit number in decimal.
    static constexpr int kMaxDigits = 20;

    EditBoxHelper();
    ~EditBoxHelper() override;
    EditBoxHelper(const EditBoxHelper&) = delete;
    EditBoxHelper& operator=(const EditBoxHelper&) = delete;

    // Puts `text` into the box and opens the text entry for it.
    void showEditDialog(const char* text);
    // The player confirmed the entry.
    void editBoxReturn(stage::EditBox* box) override;
    virtual void onEditTextChanged(const char* text) = 0;

    stage::EditBox* getEditBox() const { return editBox_.get(); }

private:
    stage::Ref<stage::EditBox> editBox_;
};
