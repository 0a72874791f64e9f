#pragma once
// What an opener implements to hear of a dialog it opened once that dialog has left the
// screen: the dialog itself (still valid for the call) and its result code, 1 for a
// confirmed dialog and 0 otherwise.

namespace zq {

class ZQBaseDialog;

class DialogListener {
public:
    virtual ~DialogListener() = default;
    virtual void onDismiss(ZQBaseDialog* dialog, int code) = 0;
};

}  // namespace zq
