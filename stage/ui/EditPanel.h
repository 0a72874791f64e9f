#pragma once
// The desktop's text-entry panel of an open EditBox: a dimming layer over the whole
// screen with a light box showing the text being typed (or the grey placeholder) and a
// blinking caret after it. It swallows the touches on its box; a touch that begins
// outside the box calls the outside handler (the box confirms what was typed) and then
// goes on to the widgets under the panel, so a tap on a dialog's "OK" both ends the entry
// and presses the button. Typing itself reaches the box
// through the Stage's text input, not through the panel. When the panel's scene leaves
// the screen, the exit handler closes the entry.

#include <functional>
#include <string>

#include "stage/text/BitmapLabel.h"
#include "stage/scene/ColorLayer.h"

namespace stage {

class EditPanel : public ColorLayer {
public:
    static constexpr Color4B kDimColor{0, 0, 0, 160};
    static constexpr Color4B kBoxColor{248, 246, 240, 255};
    static constexpr Color3B kTextColor{20, 20, 20};
    static constexpr Color3B kPlaceholderColor{150, 150, 150};
    static constexpr Size kBoxSize{720.0f, 90.0f};
    static constexpr float kBoxCentreY = 420.0f;  // above where a phone's keyboard would be
    static constexpr float kPadding = 16.0f;
    static constexpr float kCaretWidth = 3.0f;
    static constexpr float kCaretBlinkSeconds = 0.5f;

    // `fontPath` draws the text; without a usable font only the caret shows.
    static EditPanel* create(const std::string& fontPath);
    bool initWithFont(const std::string& fontPath);

    void setContent(const std::string& text, const std::string& placeholder);
    void setOutsideTapHandler(std::function<void()> handler) { outside_ = std::move(handler); }
    // Called when the panel leaves the screen other than by its box's doing (its scene
    // went), so that the entry closes with it.
    void setExitHandler(std::function<void()> handler) { exit_ = std::move(handler); }

    // Where the caret stands, in the panel's space (for tests).
    Vec2 getCaretPosition() const;
    BitmapLabel* getLabel() const { return label_; }
    ColorLayer* getBox() const { return box_; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onExit() override;

protected:
    EditPanel() = default;

private:
    ColorLayer* box_ = nullptr;      // child
    BitmapLabel* label_ = nullptr;   // child of box_, may be null
    ColorLayer* caret_ = nullptr;    // child of box_
    std::function<void()> outside_;
    std::function<void()> exit_;
};

}  // namespace stage
