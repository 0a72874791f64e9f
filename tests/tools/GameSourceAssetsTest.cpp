// Every asset path literal in the game's and the desktop programs' sources names a file the
// generator writes, and in the game (Classes/, common/) only the names table
// Classes/assets/AssetNames.h spells one. The sources are scanned, so the checks keep
// holding as screens are added: a literal that ends in an asset extension is a path; one
// with printf conversions ("cards/%d/%d.png") must match at least one manifest entry.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "AssetTree.h"

namespace {

namespace fs = std::filesystem;

// Folders holding code that loads assets by path; the game's among them spell no path but
// in the names table.
constexpr const char* SCANNED_FOLDERS[] = {"Classes", "common", "desktop"};
constexpr const char* GAME_FOLDERS[] = {"Classes/", "common/"};
constexpr const char* NAMES_TABLE = "Classes/assets/AssetNames.h";
constexpr const char* SOURCE_EXTENSIONS[] = {".h", ".hpp", ".cpp"};

struct Literal {
    std::string file;
    int line;
    std::string text;
};

// String literals in `source` that end in an asset file extension; a bare extension
// (".png", the names table's font pages) is no path.
std::vector<Literal> assetLiterals(const std::string& file, const std::string& source) {
    static const std::regex literal(R"re("([^"\\\n]*\.(png|jpg|fnt|wav|mp3|ogg))")re", std::regex::icase);
    std::vector<Literal> found;
    std::istringstream lines(source);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        for (std::sregex_iterator it(line.begin(), line.end(), literal), end; it != end; ++it)
            if ((*it)[1].str().front() != '.') found.push_back({file, number, (*it)[1].str()});
    }
    return found;
}

std::vector<Literal> scanGameSources() {
    std::vector<Literal> all;
    const fs::path root = NINESEATS_SOURCE_DIR;
    for (const char* folder : SCANNED_FOLDERS) {
        if (!fs::exists(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            if (!entry.is_regular_file()) continue;
            const std::string ext = entry.path().extension().string();
            bool source = false;
            for (const char* e : SOURCE_EXTENSIONS) source = source || ext == e;
            if (!source) continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            for (Literal& l : assetLiterals(fs::relative(entry.path(), root).string(), text.str())) all.push_back(l);
        }
    }
    return all;
}

// A printf-style path as a pattern over manifest entries.
std::regex patternOf(const std::string& path) {
    std::string re;
    for (size_t i = 0; i < path.size(); ++i) {
        const char c = path[i];
        if (c == '%' && i + 1 < path.size()) {
            size_t j = i + 1;
            while (j < path.size() && (std::isdigit(static_cast<unsigned char>(path[j])) || path[j] == 'l')) ++j;
            if (j < path.size() && (path[j] == 'd' || path[j] == 'u' || path[j] == 'i')) {
                re += "[0-9]+";
                i = j;
                continue;
            }
            if (j < path.size() && path[j] == 's') {
                re += "[^/]+";
                i = j;
                continue;
            }
        }
        if (std::string(".[]{}()*+?^$|\\").find(c) != std::string::npos) re += '\\';
        re += c;
    }
    return std::regex(re);
}

bool inManifest(const std::string& path, const std::set<std::string>& manifest) {
    if (path.find('%') == std::string::npos) return manifest.count(path) > 0;
    const std::regex pattern = patternOf(path);
    for (const std::string& entry : manifest)
        if (std::regex_match(entry, pattern)) return true;
    return false;
}

TEST(GameSourceAssets, ScannerFindsLiteralsAndPatterns) {
    const std::string source =
        "auto a = \"game/bg.png\";\n"
        "sprintf(buf, \"cards/%d/%d.png\", face, card); // \"not/a/path\"\n"
        "label(\"fonts/arial35.fnt\", \"Play\");\n"
        "#define FONT(name) {\"fonts/\" name \".fnt\", \"fonts/\" name \".png\"}\n";
    const std::vector<Literal> found = assetLiterals("x.cpp", source);
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0].text, "game/bg.png");
    EXPECT_EQ(found[1].text, "cards/%d/%d.png");
    EXPECT_EQ(found[1].line, 2);
    EXPECT_EQ(found[2].text, "fonts/arial35.fnt");

    const std::set<std::string> manifest = {"cards/0/12.png", "game/bg.png"};
    EXPECT_TRUE(inManifest("cards/%d/%d.png", manifest));
    EXPECT_TRUE(inManifest("game/bg.png", manifest));
    EXPECT_FALSE(inManifest("back/%d.png", manifest));
    EXPECT_FALSE(inManifest("game/bg2.png", manifest));
}

TEST(GameSourceAssets, EveryAssetPathInTheGameSourcesIsGenerated) {
    const std::vector<std::string> entries = AssetTree::readManifest(AssetTree::root());
    ASSERT_FALSE(entries.empty()) << "no manifest under " << AssetTree::root();
    const std::set<std::string> manifest(entries.begin(), entries.end());

    const std::vector<Literal> literals = scanGameSources();
    // The names table is where the paths are; an empty scan means the scanner broke.
    bool sawNames = false;
    for (const Literal& l : literals) {
        sawNames = sawNames || l.file == NAMES_TABLE;
        EXPECT_TRUE(inManifest(l.text, manifest)) << l.file << ":" << l.line << " names \"" << l.text
                                                   << "\", which the asset generator does not write";
    }
    EXPECT_TRUE(sawNames) << "the scan found no asset path in " << NAMES_TABLE;
}

// A rename is one edit: the game takes every path from the names table.
TEST(GameSourceAssets, TheGameSpellsAssetPathsOnlyInTheNamesTable) {
    const std::vector<Literal> literals = scanGameSources();
    ASSERT_FALSE(literals.empty());
    for (const Literal& l : literals) {
        bool game = false;
        for (const char* folder : GAME_FOLDERS) game = game || l.file.rfind(folder, 0) == 0;
        if (!game) continue;
        EXPECT_EQ(l.file, NAMES_TABLE) << l.file << ":" << l.line << " spells \"" << l.text
                                       << "\": take it from " << NAMES_TABLE;
    }
}

}  // namespace
