/*
 * Reads a BMFont text line by line into an FntFile. parse() takes the word before the first space
 * as the tag, lets fields() split the rest into key=value pairs and has number() turn the needed
 * ones into ints. A bad page, char or kerning line ends the reading at once, while the counts are
 * compared only after the last line, so the order of the lines does not matter.
 */
#include "FntFile.h"

#include <sstream>

namespace {

// key=value pairs of one line; quoted values keep their spaces.
std::map<std::string, std::string> fields(const std::string& line) {
    std::map<std::string, std::string> out;
    // Starting at the first space skips the tag; a line without a space gives an empty map. From
    // info face="Arial Black" size=35 come face with its space kept and size as 35.
    std::size_t i = line.find(' ');
    while (i != std::string::npos && i < line.size()) {
        while (i < line.size() && line[i] == ' ') ++i;
        const std::size_t eq = line.find('=', i);
        if (eq == std::string::npos) break;
        const std::string key = line.substr(i, eq - i);
        std::size_t end;
        std::string value;
        if (eq + 1 < line.size() && line[eq + 1] == '"') {
            end = line.find('"', eq + 2);
            // An unclosed quote drops this pair but keeps the earlier ones, so the caller sees the
            // key as absent.
            if (end == std::string::npos) break;
            value = line.substr(eq + 2, end - eq - 2);
            ++end;
        } else {
            end = line.find(' ', eq + 1);
            value = line.substr(eq + 1, end == std::string::npos ? std::string::npos : end - eq - 1);
        }
        out[key] = value;
        i = end;
    }
    return out;
}

bool number(const std::map<std::string, std::string>& f, const char* key, int& out) {
    const auto it = f.find(key);
    if (it == f.end()) return false;
    try {
        std::size_t used = 0;
        out = std::stoi(it->second, &used);
        // stoi stops at the first character it cannot use, so 12px would read as 12; comparing the
        // length refuses it.
        return used == it->second.size();
    } catch (...) {
        // stoi throws on empty text and on values beyond int.
        return false;
    }
}

}  // namespace

bool FntFile::parse(const std::string& text, FntFile& out, std::string& error) {
    // A reused object keeps nothing of an earlier text. After a failure it holds what was read so
    // far.
    out = FntFile{};
    bool info = false, common = false;
    // -1 stands for "no such line yet", which no real number of lines can equal.
    int charsCount = -1, kerningsCount = -1;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        const std::string tag = line.substr(0, line.find(' '));
        const auto f = fields(line);
        if (tag == "info") {
            info = number(f, "size", out.size) && f.count("face");
        } else if (tag == "common") {
            common = number(f, "lineHeight", out.lineHeight) && number(f, "base", out.base) && number(f, "scaleW", out.scaleW) &&
                     number(f, "scaleH", out.scaleH) && number(f, "pages", out.pages);
        } else if (tag == "page") {
            int id = 0;
            if (!number(f, "id", id) || !f.count("file")) return error = "bad page line: " + line, false;
            // A repeated id overwrites its entry, so two lines for page 0 under pages=2 leave one
            // entry and fail the comparison below.
            out.pageFiles[id] = f.at("file");
        } else if (tag == "chars") {
            if (!number(f, "count", charsCount)) return error = "bad chars line", false;
        } else if (tag == "char") {
            int id = 0;
            Glyph g;
            if (!number(f, "id", id) || !number(f, "x", g.x) || !number(f, "y", g.y) || !number(f, "width", g.width) ||
                !number(f, "height", g.height) || !number(f, "xoffset", g.xoffset) || !number(f, "yoffset", g.yoffset) ||
                !number(f, "xadvance", g.xadvance) || !number(f, "page", g.page))
                return error = "bad char line: " + line, false;
            if (!out.glyphs.emplace(id, g).second) return error = "char listed twice: " + line, false;
        } else if (tag == "kernings") {
            if (!number(f, "count", kerningsCount)) return error = "bad kernings line", false;
        } else if (tag == "kerning") {
            Kerning k;
            if (!number(f, "first", k.first) || !number(f, "second", k.second) || !number(f, "amount", k.amount))
                return error = "bad kerning line: " + line, false;
            out.kernings.push_back(k);
        } else if (!line.empty()) {
            return error = "unknown line: " + line, false;
        }
    }
    if (!info) return error = "no info line", false;
    if (!common) return error = "no common line", false;
    if (out.pages != static_cast<int>(out.pageFiles.size())) return error = "pages does not match the page lines", false;
    if (charsCount != static_cast<int>(out.glyphs.size())) return error = "chars count does not match the char lines", false;
    // Fonts without kerning need no kernings line, unlike chars, whose -1 always fails.
    if (kerningsCount >= 0 && kerningsCount != static_cast<int>(out.kernings.size()))
        return error = "kernings count does not match the kerning lines", false;
    return true;
}
