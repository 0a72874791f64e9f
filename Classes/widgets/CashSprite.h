#pragma once
// The chip-count plate inside a seat's form: a stretchable image with a label that keeps
// at least the image's own width and widens to fit the text (a plate anchored at its
// right edge therefore grows to the left).
//
// The label is a child of the plate and lives with it.

#include <string>

#include "assets/AssetNames.h"
#include "stage/scene/NineSlice.h"
#include "stage/text/BitmapLabel.h"

namespace poker {

class CashSprite : public stage::NineSlice {
public:
    static constexpr const char* FONT = assets::FONTS.arial16yellow.file;
    static constexpr float TEXT_MARGIN = 10;   // added to the label's width
    static constexpr float TEXT_RAISE = 3;     // label above the vertical centre

    // Null when the image or the font cannot be loaded.
    static CashSprite* create(const stage::Rect& capInsets, const char* image);

    void setLabel(const char* text);
    stage::BitmapLabel* getLabel() const { return label_; }

protected:
    CashSprite() = default;

private:
    bool initWithImage(const stage::Rect& capInsets, const char* image);
    void relayout();

    stage::BitmapLabel* label_ = nullptr;  // child
};

}  // namespace poker
