// The generated asset tree: the manifest lists real files, holds every path the game names,
// every picture decodes, and the pictures fit the positions the game places them at.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "AssetTree.h"

namespace {

struct Size {
    int w = 0, h = 0;
};

Size imageSize(const std::string& path) {
    SDL_Surface* s = IMG_Load((AssetTree::root() / path).string().c_str());
    if (!s) return {};
    const Size size{s->w, s->h};
    SDL_FreeSurface(s);
    return size;
}

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

class AssetTreeTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        IMG_Init(IMG_INIT_PNG);
        manifest = AssetTree::readManifest(AssetTree::root());
    }
    static void TearDownTestSuite() { IMG_Quit(); }

    static std::vector<std::string> manifest;
};

std::vector<std::string> AssetTreeTest::manifest;

TEST_F(AssetTreeTest, ManifestListsEveryFileOnceInOrderInsideTheRoot) {
    ASSERT_FALSE(manifest.empty()) << "no manifest in " << AssetTree::root();
    EXPECT_TRUE(std::is_sorted(manifest.begin(), manifest.end()));
    EXPECT_EQ(std::set<std::string>(manifest.begin(), manifest.end()).size(), manifest.size());
    for (const std::string& entry : manifest) {
        EXPECT_FALSE(std::filesystem::path(entry).is_absolute()) << entry;
        EXPECT_EQ(entry.find(".."), std::string::npos) << entry;
        const std::filesystem::path file = AssetTree::root() / entry;
        ASSERT_TRUE(std::filesystem::is_regular_file(file)) << entry;
        EXPECT_GT(std::filesystem::file_size(file), 0u) << entry;
    }
    // And nothing was written that the manifest does not list.
    std::set<std::string> onDisk;
    for (const auto& e : std::filesystem::recursive_directory_iterator(AssetTree::root()))
        if (e.is_regular_file()) onDisk.insert(std::filesystem::relative(e.path(), AssetTree::root()).generic_string());
    onDisk.erase("manifest.txt");
    EXPECT_EQ(onDisk, std::set<std::string>(manifest.begin(), manifest.end()));
}

// The names' list expands each pattern over its range and names every file once: no
// pattern is left in it, and each font brings its page.
TEST_F(AssetTreeTest, NamedPatternsExpandOverTheirRanges) {
    const std::vector<std::string> named = AssetTree::namedPaths();
    EXPECT_EQ(std::set<std::string>(named.begin(), named.end()).size(), named.size()) << "a name listed twice";
    for (const std::string& path : named) EXPECT_EQ(path.find('%'), std::string::npos) << path;
    struct Case {
        const char* prefix;
        std::size_t files;
    };
    const Case cases[] = {{"cards/0/", 52}, {"cards/3/", 52}, {"back/", 9}, {"avatars/", 36},
                          {"menu/chips/", 3}, {"fonts/", 36}, {"sfx/", 12}, {"menu/ic_", 14}};
    for (const Case& c : cases) {
        const auto count = std::count_if(named.begin(), named.end(), [&](const std::string& p) {
            return p.rfind(c.prefix, 0) == 0 && p.find("_frame") == std::string::npos;
        });
        EXPECT_EQ(static_cast<std::size_t>(count), c.files) << c.prefix;
    }
    for (const char* p : {"sfx/win 2.wav", "fonts/arial16yellow.fnt", "fonts/arial16yellow.png", "cards/green_frame.png"})
        EXPECT_NE(std::find(named.begin(), named.end(), p), named.end()) << p;
}

TEST_F(AssetTreeTest, ManifestHoldsEveryPathTheGameNames) {
    const std::set<std::string> listed(manifest.begin(), manifest.end());
    const std::vector<std::string> named = AssetTree::namedPaths();
    ASSERT_FALSE(named.empty());
    for (const std::string& path : named) EXPECT_TRUE(listed.count(path)) << path;
    // Spot checks of the patterns' ends: the list covers all designs, cards and avatars.
    for (const char* p : {"cards/0/0.png", "cards/3/51.png", "back/8.png", "avatars/18-dark.png", "menu/chips/2.png"})
        EXPECT_NE(std::find(named.begin(), named.end(), p), named.end()) << p;
}

TEST_F(AssetTreeTest, EveryPictureDecodes) {
    int pictures = 0;
    for (const std::string& entry : manifest) {
        if (!endsWith(entry, ".png")) continue;
        ++pictures;
        const Size s = imageSize(entry);
        EXPECT_GT(s.w, 0) << entry << ": " << IMG_GetError();
        EXPECT_GT(s.h, 0) << entry;
    }
    EXPECT_GT(pictures, 300);
}

TEST_F(AssetTreeTest, CardsShareOneSizeOf103UnitsWide) {
    // The table spaces the turn and river for faces 103 wide; backs replace faces in place.
    const Size first = imageSize("cards/0/0.png");
    EXPECT_EQ(first.w, 103);
    for (const std::string& entry : manifest) {
        const bool face = entry.rfind("cards/", 0) == 0 && entry.find("_frame") == std::string::npos;
        if (!face && entry.rfind("back/", 0) != 0) continue;
        const Size s = imageSize(entry);
        EXPECT_TRUE(s.w == first.w && s.h == first.h) << entry << " is " << s.w << "x" << s.h;
    }
    const Size green = imageSize("cards/green_frame.png"), dark = imageSize("cards/dark_frame.png");
    EXPECT_GE(green.w, first.w);
    EXPECT_GE(green.h, first.h);
    EXPECT_EQ(dark.w, first.w);
    EXPECT_EQ(dark.h, first.h);
}

TEST_F(AssetTreeTest, PicturesFitWhereTheGamePlacesThem) {
    // Pressed, dark and light forms replace each other in place.
    const std::pair<const char*, const char*> twins[] = {
        {"game/btn1.png", "game/btn1_pressed.png"},       {"game/btn1_2.png", "game/btn1_2_pressed.png"},
        {"game/btn2.png", "game/btn2_pressed.png"},       {"game/btn3.png", "game/btn3_pressed.png"},
        {"game/btn_back.png", "game/btn_back_pressed.png"}, {"game/btn_options.png", "game/btn_options_pressed.png"},
        {"game/form.png", "game/form-dark.png"},          {"game/form.png", "game/form-light.png"},
        {"game/form_frame.png", "game/form-dark_frame.png"}, {"menu/button.png", "menu/button-pressed.png"},
        {"dialog/button.png", "dialog/button_pressed.png"}, {"dialog/check_off.png", "dialog/check_on.png"},
        {"menu/ic_help.png", "menu/ic_help_dark.png"},    {"avatars/1.png", "avatars/1-dark.png"},
    };
    for (const auto& [a, b] : twins) {
        const Size sa = imageSize(a), sb = imageSize(b);
        EXPECT_TRUE(sa.w == sb.w && sa.h == sb.h) << a << " and " << b;
    }

    for (const char* full : {"game/bg.png", "menu/bg.png"}) {
        const Size s = imageSize(full);
        EXPECT_TRUE(s.w == 1024 && s.h == 600) << full;
    }

    // Action buttons: call at x 0 and check at 128 from the left; raise at the right edge
    // and fold ending at 898. Neither pair may overlap; the two-line form is taller.
    const Size call = imageSize("game/btn1.png"), check = imageSize("game/btn2.png"), fold = imageSize("game/btn3.png");
    EXPECT_LE(call.w, 128);
    EXPECT_LE(call.w, 1024 - 898);
    EXPECT_GE(898 - fold.w, 128 + check.w);
    EXPECT_GT(imageSize("game/btn1_2.png").h, call.h);

    // Seat form: the ring at (width / 2, 87) circles the avatar at (75, 88).
    const Size form = imageSize("game/form.png"), avatar = imageSize("avatars/1.png"), ring = imageSize("game/ring.png");
    EXPECT_NEAR(form.w / 2.0, 75.0, 1.0);
    EXPECT_GE(ring.w, avatar.w);
    EXPECT_GE(ring.h, avatar.h);
    // Avatar dialog: three rows of six, 105 apart across and 100 apart down.
    EXPECT_LE(avatar.w, 105);
    EXPECT_LE(avatar.h, 100);
    // Timer icon holds its label at (22, 22), its middle.
    const Size timer = imageSize("game/ic.png");
    EXPECT_NEAR(timer.w / 2.0, 22.0, 1.0);
    EXPECT_NEAR(timer.h / 2.0, 22.0, 1.0);

    // Nine-slice plates must be larger than their cap insets (x, y, width, height).
    struct Plate {
        const char* path;
        int x, y, w, h;
    };
    const Plate plates[] = {{"game/form_frame.png", 5, 3, 2, 8}, {"game/form-dark_frame.png", 5, 3, 2, 8},
                            {"game/form-light_frame.png", 5, 5, 2, 6}, {"game/bid.png", 23, 2, 2, 2},
                            {"game/pot.png", 30, 30, 135, 15}};
    for (const Plate& p : plates) {
        const Size s = imageSize(p.path);
        EXPECT_GT(s.w, p.x + p.w) << p.path;
        EXPECT_GT(s.h, p.y + p.h) << p.path;
    }

    // Bet picker: the handle travels from 120 to 495 on the track and stays below the
    // display, which is centred at (track height - 20); the shortcut buttons stand at
    // y 65 ... 416 of their panel.
    const Size track = imageSize("game/slider/line.png"), display = imageSize("game/slider/display.png");
    const Size handle = imageSize("game/slider/handler.png"), panel = imageSize("game/slider/btn_bg.png");
    const Size shortcut = imageSize("game/slider/btn.png");
    EXPECT_GE(track.h, 495 + handle.h / 2);
    EXPECT_GE(track.h - 20 - display.h / 2, 495 + handle.h / 2);
    EXPECT_GE(panel.h, 416 + shortcut.h / 2);
    EXPECT_GE(65 - shortcut.h / 2, 0);
    EXPECT_GE(panel.w, shortcut.w);
    // The thin scale carries its knob from x 15 to 395.
    EXPECT_GE(imageSize("game/slider/scale_thin.png").w, 395);

    // Level bar: a 221-unit fill from x 5; chips plate label ends at x 240; bonus label from 100.
    const Size progress = imageSize("menu/progress.png"), fill = imageSize("menu/scale.png");
    EXPECT_GE(progress.w, 5 + 221);
    EXPECT_LE(fill.h, progress.h);
    EXPECT_LE(fill.w, 221);
    EXPECT_GE(imageSize("menu/score.png").w, 240);
    EXPECT_GT(imageSize("menu/bonus.png").w, 100);

    // Dialog backgrounds: the cross sits inside the top-right corner of each.
    struct Corner {
        const char* path;
        int x, y;
    };
    const Size cross = imageSize("dialog/cross.png");
    const Corner corners[] = {{"dialog/bg_small.png", 535, 305}, {"dialog/bg_big.png", 685, 383},
                              {"dialog/bg_big2.png", 940, 540}, {"dialog/levelup_bg.png", 505, 325}};
    for (const Corner& c : corners) {
        const Size bg = imageSize(c.path);
        EXPECT_LE(c.x + cross.w / 2, bg.w) << c.path;
        EXPECT_LE(c.y + cross.h / 2, bg.h) << c.path;
        EXPECT_GE(c.x, bg.w * 3 / 4) << c.path;
        EXPECT_GE(c.y, bg.h * 3 / 4) << c.path;
    }
    // Big dialogs put buttons at x 160, middle and 560; the help pages are 880 wide inside
    // a view 30 narrower than the background; the level-up number stands at (280, 175).
    const Size big = imageSize("dialog/bg_big.png"), button = imageSize("dialog/button.png");
    EXPECT_GE(160 - button.w / 2, 0);
    EXPECT_LE(560 + button.w / 2, big.w);
    EXPECT_GE(imageSize("dialog/bg_big2.png").w - 30, 880);
    const Size levelUp = imageSize("dialog/levelup_bg.png");
    EXPECT_GT(levelUp.w, 280);
    EXPECT_GT(levelUp.h, 175);
    // The nick-name field lies inside its form.
    const Size nickForm = imageSize("dialog/form.png"), field = imageSize("dialog/form_inner.png");
    EXPECT_LE(field.w, nickForm.w);
    EXPECT_LE(field.h, nickForm.h);
}

}  // namespace
