#pragma once
// A short message on top of the running scene, as the phone's toast: a dark
// box with the text, near the bottom of the design area, shown for a while and faded
// out, then removed. The scene graph owns it. Main thread only.

#include <string>

#include "assets/AssetNames.h"
#include "stage/scene/ColorLayer.h"

namespace desktop {

class ToastNode : public stage::ColorLayer {
public:
    struct Layout {
        float seconds = 2.0f;    // on screen, fade included
        float fadeSeconds = 0.5f;
        float bottom = 90.0f;    // the box's centre above the design area's bottom edge
        float padding = 18.0f;   // around the text
        float minWidth = 160.0f;
        float height = 56.0f;
        stage::Color4B background{20, 20, 20, 215};
        const char* font = assets::FONTS.arial20bold.file;
        int zOrder = 1 << 30;    // above everything the game adds
    };
    static const Layout kLayout;

    static ToastNode* create(const std::string& text);
    // Adds a toast to the running scene; null when there is none.
    static ToastNode* show(const std::string& text);

    const std::string& text() const { return text_; }

private:
    bool initWithText(const std::string& text);

    std::string text_;
};

}  // namespace desktop
