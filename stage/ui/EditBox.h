#pragma once
// A one-line text field: a nine-slice background with the text (or, while empty, the
// placeholder in its own colour) drawn in a bitmap font and clipped to the box. A tap on
// the box, or openKeyboard(), opens the platform's text entry for it; on the desktop that
// is an EditPanel over the running scene with a caret, taking typed text, Backspace,
// Enter (confirm) and Escape (cancel). The box need not be on screen itself: a hidden
// box that is never added can still open the entry.
//
// What a reader might not assume:
//   - The maximum length counts characters (UTF-8 code points), not bytes; text set
//     with setText is cut to it as well.
//   - Numeric mode lets only the digits 0-9 through; the other modes take any text on
//     one line (the desktop entry has no line breaks: Enter confirms).
//   - The Password flag shows '*' for each character; the capitalisation flags and the
//     return-key type are kept for platforms whose keyboards use them.
//   - On confirm the box takes the text, then tells the delegate, in order:
//     editBoxTextChanged, editBoxEditingDidEnd, editBoxReturn. A cancelled entry keeps
//     the box's text and tells only editBoxEditingDidEnd.
//   - A touch outside the desktop panel's box confirms the text typed so far, as Enter
//     does, and then reaches the widget under it; only Escape (and the box or its scene
//     leaving the screen) cancels.
//
// The delegate is borrowed. Main thread only.

#include <cstddef>
#include <string>

#include "stage/text/BitmapLabel.h"
#include "stage/ui/EditBoxDelegate.h"
#include "stage/ui/EditBoxTypes.h"
#include "stage/ui/EditPanel.h"
#include "stage/scene/NineSlice.h"
#include "stage/scene/Node.h"
#include "stage/input/TextInput.h"
#include "stage/input/TouchHandler.h"
#include "stage/input/TouchRegistration.h"

namespace stage {

class EditBox : public Node, public TouchHandler, public TextInputHandler {
public:
    // A white font, so that the text and placeholder colours tint it.
    static constexpr const char* kDefaultFont = "fonts/at40b.fnt";
    static constexpr float kTextPadding = 8.0f;
    static constexpr float kTextHeightShare = 0.7f;  // of the box's height, at most
    static constexpr Color3B kDefaultTextColor{255, 255, 255};
    static constexpr Color3B kDefaultPlaceholderColor{166, 166, 166};

    // `background` may be null (nothing drawn behind the text).
    static EditBox* create(Size size, NineSlice* background);
    virtual bool initWithSizeAndBackground(Size size, NineSlice* background);

    void setText(const std::string& text);
    const std::string& getText() const { return text_; }
    void setPlaceholder(const std::string& placeholder);
    const std::string& getPlaceholder() const { return placeholder_; }
    void setFontColor(Color3B color);
    Color3B getFontColor() const { return textColor_; }
    void setPlaceholderFontColor(Color3B color);
    Color3B getPlaceholderFontColor() const { return placeholderColor_; }
    // False (the font unchanged) when it cannot be loaded.
    bool setFontFile(const std::string& path);
    const std::string& getFontFile() const { return fontPath_; }

    void setInputMode(EditBoxInputMode mode) { inputMode_ = mode; }
    EditBoxInputMode getInputMode() const { return inputMode_; }
    void setInputFlag(EditBoxInputFlag flag);
    EditBoxInputFlag getInputFlag() const { return inputFlag_; }
    // 0 = unlimited.
    void setMaxLength(std::size_t characters);
    std::size_t getMaxLength() const { return maxLength_; }
    void setReturnType(KeyboardReturnType type) { returnType_ = type; }
    KeyboardReturnType getReturnType() const { return returnType_; }
    void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }
    EditBoxDelegate* getDelegate() const { return delegate_; }

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // Opens the text entry with the box's text.
    void openKeyboard();
    // Closes an open entry without confirming (the delegate hears editingDidEnd).
    void closeKeyboard();
    // Closes an open entry confirming what was typed so far, as Enter does.
    void confirmKeyboard();
    bool isEditing() const { return editing_; }
    // The panel while the entry is open on the desktop, else null.
    EditPanel* getPanel() const { return panel_.get(); }
    // What the box shows: the text (masked for passwords) or the placeholder.
    BitmapLabel* getLabel() const { return label_.get(); }

    // --- TextInputHandler --------------------------------------------------------------
    void onTextChanged(const std::string& text) override;
    void onTextCommitted(const std::string& text) override;
    void onTextCancelled() override;

    // --- Touches -------------------------------------------------------------------------
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onEnter() override;
    void onExit() override;

    void setContentSize(Size size) override;

protected:
    EditBox() = default;
    ~EditBox() override;

private:
    void refreshLabel();
    void showPanel();
    void hidePanel();
    std::string shownText(const std::string& text) const;

    Ref<NineSlice> background_;
    Ref<BitmapLabel> label_;
    Ref<EditPanel> panel_;
    std::string text_;
    std::string placeholder_;
    std::string fontPath_;
    Color3B textColor_ = kDefaultTextColor;
    Color3B placeholderColor_ = kDefaultPlaceholderColor;
    EditBoxInputMode inputMode_ = EditBoxInputMode::SingleLine;
    EditBoxInputFlag inputFlag_ = EditBoxInputFlag::InitialCapsAllCharacters;
    KeyboardReturnType returnType_ = KeyboardReturnType::Default;
    std::size_t maxLength_ = 0;
    EditBoxDelegate* delegate_ = nullptr;
    bool enabled_ = true;
    bool editing_ = false;
    bool pressed_ = false;
    TouchRegistration touch_{this, 0, /*swallows=*/true};
};

}  // namespace stage
