/*
 * Opens a numeric text entry through a hidden edit box and passes the returned text to the derived
 * class's onEditTextChanged.
 */
#include "widgets/EditBoxHelper.h"

#include "stage/scene/NineSlice.h"

EditBoxHelper::EditBoxHelper() {
    editBox_ = stage::EditBox::create(stage::Size(0.0f, 0.0f), stage::NineSlice::create());
    if (!editBox_) return;
    editBox_->setDelegate(this);
    editBox_->setVisible(false);
    editBox_->setPlaceholder(kPlaceholder);
    editBox_->setInputFlag(stage::EditBoxInputFlag::Sensitive);
    editBox_->setInputMode(stage::EditBoxInputMode::Numeric);
    editBox_->setMaxLength(kMaxDigits);
}

EditBoxHelper::~EditBoxHelper() {
    if (!editBox_) return;
    // The box may outlive this helper for a moment (a frame's pool): it must not call back.
    editBox_->setDelegate(nullptr);
    editBox_->closeKeyboard();
}

void EditBoxHelper::showEditDialog(const char* text) {
    // Without a box, because its creation failed, the request is dropped silently.
    if (!editBox_) return;
    editBox_->setText(text ? text : "");
    editBox_->openKeyboard();
}

void EditBoxHelper::editBoxReturn(stage::EditBox* box) {
    // The pointer is meant for the length of this call; an implementer that needs the text later
    // has to copy it.
    onEditTextChanged(box->getText().c_str());
}
