#pragma once
// Text drawn with a bitmap font (.fnt and its page images). The content size is exactly
// what the font's metrics give for the text (see TextLayout): lineHeight per line, and
// the widest line or, with a line width, at least that width, within which lines are
// aligned. The font file is an asset path; its pages are found beside it.

#include <memory>
#include <string>
#include <vector>

#include "stage/text/BitmapFont.h"
#include "stage/scene/Node.h"
#include "stage/text/TextLayout.h"
#include "stage/render/Texture.h"

namespace stage {

class BitmapLabel : public Node {
public:
    // Null (with the loader's log line) when the font or one of its pages cannot be
    // loaded. A width of 0 means no wrapping.
    static BitmapLabel* create(const std::string& text, const std::string& fontPath, float width = 0.0f,
                               TextAlign align = TextAlign::Left);

    virtual bool initWithString(const std::string& text, const std::string& fontPath, float width = 0.0f,
                                TextAlign align = TextAlign::Left);

    virtual void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setAlignment(TextAlign align);
    TextAlign getAlignment() const { return align_; }
    void setWidth(float width);
    float getWidth() const { return width_; }
    // Switches to another font; false (the label unchanged) when it cannot be loaded.
    bool setFontFile(const std::string& fontPath);
    const std::string& getFontFile() const { return fontPath_; }
    const BitmapFont* getFont() const { return font_.get(); }

    void draw(DrawList& list) override;

protected:
    BitmapLabel() = default;

private:
    bool loadFont(const std::string& fontPath);
    void relayout();

    std::string text_;
    std::string fontPath_;
    float width_ = 0.0f;
    TextAlign align_ = TextAlign::Left;
    std::shared_ptr<const BitmapFont> font_;
    std::vector<Ref<Texture>> pages_;
    TextLayout layout_;
};

}  // namespace stage
