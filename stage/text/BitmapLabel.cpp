/*
 * Turns a string and a font into glyph quads and draws them from the font's page textures. A
 * change of text, width, alignment or font goes through relayout(), which rebuilds the quads and
 * the content size together, so draw() only walks stored results. loadFont() brings in the font
 * and its pages as one step, and it has to succeed before there is anything to lay out.
 */
#include "stage/text/BitmapLabel.h"

#include "stage/text/BitmapFontCache.h"
#include "stage/scene/DrawList.h"
#include "stage/base/FileUtils.h"
#include "stage/render/TextureCache.h"

namespace stage {

BitmapLabel* BitmapLabel::create(const std::string& text, const std::string& fontPath, float width, TextAlign align) {
    Ref<BitmapLabel> label = adopt(new BitmapLabel());
    if (!label->initWithString(text, fontPath, width, align)) return nullptr;
    return label.autorelease();
}

bool BitmapLabel::initWithString(const std::string& text, const std::string& fontPath, float width, TextAlign align) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    if (!loadFont(fontPath)) return false;
    text_ = text;
    width_ = width;
    align_ = align;
    relayout();
    return true;
}

bool BitmapLabel::loadFont(const std::string& fontPath) {
    std::shared_ptr<const BitmapFont> font = BitmapFontCache::shared().font(fontPath);
    if (!font) return false;
    // Pages as asset paths beside the font, so the texture cache shares them by name.
    std::vector<Ref<Texture>> pages;
    const std::string folder = FileUtils::directoryOf(fontPath);
    for (int i = 0; i < font->pageCount(); ++i) {
        const std::string& file = font->pageFile(i);
        // The join adds no separator, so it counts on directoryOf() leaving the trailing slash:
        // "fonts/a.fnt" with the page "a.png" gives "fonts/a.png".
        const std::string asset = !file.empty() && file.front() == '/' ? file : folder + file;
        Texture* page = TextureCache::shared().addImage(asset);
        if (!page) return false;
        pages.push_back(page);
    }
    // The members change only once every page has loaded, so a failure above leaves the old font,
    // pages and path matching each other, which setFontFile() relies on.
    font_ = std::move(font);
    pages_ = std::move(pages);
    fontPath_ = fontPath;
    return true;
}

void BitmapLabel::relayout() {
    if (!font_) return;
    layout_ = layoutText(*font_, text_, TextLayoutOptions{width_, align_});
    setContentSize(layout_.size);
    markRedraw();
}

void BitmapLabel::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    relayout();
}

void BitmapLabel::setAlignment(TextAlign align) {
    if (align == align_) return;
    align_ = align;
    relayout();
}

void BitmapLabel::setWidth(float width) {
    if (width == width_) return;
    width_ = width;
    relayout();
}

bool BitmapLabel::setFontFile(const std::string& fontPath) {
    if (!loadFont(fontPath)) return false;
    relayout();
    return true;
}

void BitmapLabel::draw(DrawList& list) {
    const Color4B white(255, 255, 255, 255);
    for (const GlyphQuad& q : layout_.quads) {
        if (q.page < 0 || q.page >= static_cast<int>(pages_.size())) continue;
        const Texture* page = pages_[static_cast<std::size_t>(q.page)].get();
        const Size px = page->getContentSize();
        // The source rectangle is in page pixels and becomes fractions of the texture's own size:
        // x 64 and width 16 on a page 256 wide give 0.25 and 0.0625.
        const Rect uv(q.source.minX() / px.width, q.source.minY() / px.height, q.source.size.width / px.width,
                      q.source.size.height / px.height);
        list.drawQuad(page, q.dest, uv, white);
    }
}

}  // namespace stage
