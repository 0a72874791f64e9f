/*
 * Turns typed text into a trimmed name and a verdict. The name is trimmed first and decoded to
 * code points once; the length, control and glyph tests then share that list, and the first
 * failure decides the verdict. A refused result still carries the trimmed name.
 */
#include "dialogs/NickNameRules.h"

#include <memory>

#include "assets/AssetNames.h"
#include "stage/base/Utf8.h"
#include "stage/text/BitmapFontCache.h"
#include "stage/ui/EditBox.h"
#include "widgets/SeatLayout.h"

namespace poker {

namespace {

constexpr char kSpace = ' ';
// The table's board message, which names a hand's winner (the table scene's board font;
// a test keeps the two the same).
constexpr const char* kBoardMessageFont = assets::FONTS.arial40yellowShadow.file;

}  // namespace

const std::vector<std::string>& NickNameRules::nameFonts() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<std::string> fonts = {stage::EditBox::kDefaultFont, seat::LABEL_FONT, kBoardMessageFont};
    return fonts;
}

std::string NickNameRules::trimmed(std::string_view text) {
    // Only the plain space is trimmed: a tab at either end stays in the name and is refused later
    // as CONTROL.
    const std::size_t first = text.find_first_not_of(kSpace);
    // Without this return, substr would throw on npos for empty or all-space text.
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(kSpace);
    // For "  Al " first is 2 and last is 3, so two bytes are kept.
    return std::string(text.substr(first, last - first + 1));
}

bool NickNameRules::isControl(std::uint32_t codepoint) {
    return codepoint < 0x20 || (codepoint >= 0x7F && codepoint <= 0x9F) || codepoint == 0x2028 ||
           codepoint == 0x2029;
}

NickNameRules::Checked NickNameRules::check(std::string_view typed, const std::vector<std::string>& fonts) {
    Checked result;
    result.name = trimmed(typed);
    const std::vector<std::uint32_t> characters = stage::utf8::decode(result.name);
    if (characters.empty()) {
        result.verdict = Verdict::EMPTY;
        return result;
    }
    if (characters.size() > kMaxCharacters) {
        result.verdict = Verdict::TOO_LONG;
        return result;
    }
    // Runs before the glyph test, so a line break is reported as CONTROL even when a font also
    // lacks it.
    for (std::uint32_t c : characters) {
        if (isControl(c)) {
            result.verdict = Verdict::CONTROL;
            return result;
        }
    }
    for (const std::string& path : fonts) {
        const std::shared_ptr<const stage::BitmapFont> font = 
            stage::BitmapFontCache::shared().font(path);
        if (!font) continue;
        for (std::uint32_t c : characters) {
            if (!font->glyph(c)) {
                result.verdict = Verdict::UNDRAWABLE;
                return result;
            }
        }
    }
    result.verdict = Verdict::ACCEPTED;
    return result;
}

}  // namespace poker
