#pragma once

#include <map>
#include <string>
#include <vector>

// A small reader of AngelCode BMFont text files, strict enough to catch a broken font:
// every line kind the game's labels read must be there, counts must match their lines.
struct FntFile {
    struct Glyph {
        int x = 0, y = 0, width = 0, height = 0, xoffset = 0, yoffset = 0, xadvance = 0, page = 0;
    };
    struct Kerning {
        int first = 0, second = 0, amount = 0;
    };

    int size = 0;
    int lineHeight = 0, base = 0, scaleW = 0, scaleH = 0, pages = 0;
    std::map<int, std::string> pageFiles;
    std::map<int, Glyph> glyphs;
    std::vector<Kerning> kernings;

    // False, with a reason, for a text that is not a complete BMFont.
    static bool parse(const std::string& text, FntFile& out, std::string& error);
};
