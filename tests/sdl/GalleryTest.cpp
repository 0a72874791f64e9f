// The gallery program renders its first page off-screen and writes a picture that is not
// blank, with the generated assets and with its own stand-in pictures.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "stage/render/Image.h"

#ifdef STAGE_GALLERY

namespace {

namespace fs = std::filesystem;

struct GalleryCase {
    const char* name;
    bool standIns;  // point the assets at an empty folder
};

class GalleryTest : public ::testing::TestWithParam<GalleryCase> {};

TEST_P(GalleryTest, ScreenshotShowsTheExhibits) {
    const fs::path dir = fs::temp_directory_path() / ("stage-gallery-test-" + std::to_string(::getpid()));
    fs::create_directories(dir / "empty");
    const fs::path out = dir / "gallery.png";
    std::string command;
    if (GetParam().standIns) command = "NINESEATS_ASSETS='" + (dir / "empty").string() + "' ";
    command += "'" STAGE_GALLERY "' --screenshot '" + out.string() + "' --seconds 0.5 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    std::optional<stage::Image> image = stage::Image::load(out.string());
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width(), 1024);
    EXPECT_EQ(image->height(), 600);
    std::map<std::uint32_t, int> colours;
    for (int y = 0; y < image->height(); y += 2) {
        for (int x = 0; x < image->width(); x += 2) {
            const stage::Color4B c = image->at(x, y);
            ++colours[(static_cast<std::uint32_t>(c.r) << 16) | (c.g << 8) | c.b];
        }
    }
    int commonest = 0;
    for (const auto& [colour, count] : colours) commonest = std::max(commonest, count);
    const int samples = (image->width() / 2) * (image->height() / 2);
    EXPECT_GT(colours.size(), 40u) << "many things drawn in many colours";
    EXPECT_LT(commonest, samples * 9 / 10) << "the background is not all there is";
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Assets, GalleryTest,
                         ::testing::Values(GalleryCase{"generated", false}, GalleryCase{"standIns", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

#endif
