/*
 * Supplies the question and its two answers to initWithQuestion, returns null when that fails, and
 * adds no behaviour of its own.
 */
#include "dialogs/DialogLeaveTable.h"

#include "dialogs/TableDialogsLayout.h"

namespace poker {

DialogLeaveTable* DialogLeaveTable::create(stage::Layer* parent) {
    stage::Ref<DialogLeaveTable> dialog = stage::adopt(new DialogLeaveTable());
    const Texts texts{table_dialogs::LEAVE_QUESTION, table_dialogs::LEAVE_YES, table_dialogs::LEAVE_NO};
    if (!dialog->initWithQuestion(parent, texts)) return nullptr;
    return dialog.autorelease();
}

}  // namespace poker
