#pragma once
// A small dialog that asks one question with two buttons: the left one refuses (code 0),
// the right one confirms (code 1), each with the click sound. The table's leave and
// free-chips questions are this dialog with their own texts; it is shown only when alone.
//
// Main thread only.

#include <string>

#include "dialogs/BaseDialog.h"

namespace poker {

class QuestionDialog : public BaseDialog {
public:
    struct Texts {
        std::string question;
        const char* yes;
        const char* no;
    };

    void onButtonClicked(stage::Node* sender, stage::ControlEvent event) override;

    stage::ControlButton* getYesButton() const { return yesButton_; }
    stage::ControlButton* getNoButton() const { return noButton_; }
    stage::BitmapLabel* getMessage() const { return message_; }

protected:
    QuestionDialog() = default;
    bool initWithQuestion(stage::Layer* parent, const Texts& texts);

private:
    stage::ControlButton* yesButton_ = nullptr;  // children of the background
    stage::ControlButton* noButton_ = nullptr;
    stage::BitmapLabel* message_ = nullptr;
};

}  // namespace poker
