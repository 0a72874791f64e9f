/*
 * Exercises decoding, saving and building of RGBA images, together with what gets logged on
 * failure. The fixture swaps in a log sink that collects lines in capturedLines, so tests can
 * demand silence on success and exactly one line on refusal. Pictures come from a fixtures
 * directory beside the source and are read by path or from memory. Tests that provoke several
 * failures clear the captured lines between them, or the counts would add up.
 */
#include "stage/render/Image.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "stage/base/Log.h"
#include "stage/headless/ScopedDataDir.h"

namespace {

namespace fs = std::filesystem;

// Built from the path the compiler saw for this source, so the fixtures must still be there when
// the tests run.
const fs::path kFixtures = fs::path(__FILE__).parent_path() / "fixtures";

// Lives at namespace scope so that the sink lambda can reach it without capturing the fixture.
std::vector<std::string> capturedLines;

class ImageTest : public ::testing::Test {
protected:
    void SetUp() override {
        capturedLines.clear();
        // setLogSink hands back the sink it replaces; it is kept so that TearDown can put it back
        // and later tests do not log into this vector.
        previous_ = stage::setLogSink(
            [](stage::LogPriority, const std::string&, const std::string& line) { capturedLines.push_back(line); });
    }
    void TearDown() override { stage::setLogSink(std::move(previous_)); }

private:
    stage::LogSink previous_;
};

// The pixel list must hold width times height entries, as the test derives the expected byte count
// from its length.
struct PixelCase {
    const char* file;
    int width, height;
    std::vector<stage::Color4B> pixels;  // row by row from the top
};

TEST_F(ImageTest, DecodesPngOfEveryColourTypeToRgba) {
    const PixelCase cases[] = {
        {"rgba_3x2.png", 3, 2,
         {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 128}, {0, 0, 0, 0}, {10, 20, 30, 40}}},
        {"gray_2x2.png", 2, 2, {{0, 0, 0, 255}, {255, 255, 255, 255}, {100, 100, 100, 255}, {200, 200, 200, 255}}},
        {"palette_2x1.png", 2, 1, {{1, 2, 3, 0}, {200, 100, 50, 255}}},
    };
    for (const PixelCase& c : cases) {
        auto image = stage::Image::load((kFixtures / c.file).string());
        ASSERT_TRUE(image) << c.file;
        EXPECT_EQ(image->width(), c.width) << c.file;
        EXPECT_EQ(image->height(), c.height) << c.file;
        // Four bytes a pixel: the 3 x 2 picture must give 24. A mismatch ends the test before
        // single pixels are compared.
        ASSERT_EQ(image->pixels().size(), c.pixels.size() * 4) << c.file;
        for (int i = 0; i < static_cast<int>(c.pixels.size()); ++i) {
            // Turns the running index into column and row: with width 3, index 5 is column 2, row
            // 1, the pixel {10, 20, 30, 40}.
            const stage::Color4B p = image->at(i % c.width, i / c.width);
            const stage::Color4B& e = c.pixels[i];
            EXPECT_EQ(p, e) << c.file << " pixel " << i << ": " << int(p.r) << "," << int(p.g) << "," << int(p.b)
                            << "," << int(p.a);
        }
    }
    EXPECT_TRUE(capturedLines.empty());
}

TEST_F(ImageTest, DecodesFromMemory) {
    std::ifstream in(kFixtures / "rgba_3x2.png", std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration; the empty
    // braces make the end-of-stream iterator.
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    auto image = stage::Image::decode(bytes.data(), bytes.size(), "rgba_3x2.png");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->at(2, 1), (stage::Color4B{10, 20, 30, 40}));
}

TEST_F(ImageTest, MissingOrBrokenFileGivesNothingAndOneLogLine) {
    for (const char* file : {"no_such_file.png", "broken.png", "make_images.py"}) {
        capturedLines.clear();
        EXPECT_FALSE(stage::Image::load((kFixtures / file).string())) << file;
        // An assertion rather than an expectation, because the next line indexes the first entry.
        ASSERT_EQ(capturedLines.size(), 1u) << file;
        EXPECT_NE(capturedLines[0].find(file), std::string::npos) << capturedLines[0];
    }
    capturedLines.clear();
    // Null data of length zero is refused like a broken file, again with one line.
    EXPECT_FALSE(stage::Image::decode(nullptr, 0, "nothing"));
    EXPECT_EQ(capturedLines.size(), 1u);
}

struct SizeCase {
    const char* file;
    bool decodes;
    const char* logged;  // in the one log line of a refusal
};

// The huge PNG would have the decoder ask for 6.4 GB; it is refused from its header. The
// PBM's header is not read, so its size is checked once decoded.
TEST_F(ImageTest, RefusesPicturesLargerThanTheLargestSideWithOneLogLine) {
    // The rows sit on both sides of the limit: a side of 8192 decodes, 8193 does not.
    const SizeCase cases[] = {
        {"wide_8192x1.png", true, nullptr},
        {"wide_8193x1.png", false, "8193 x 1 pixels"},
        {"huge_40000x40000.png", false, "40000 x 40000 pixels"},
        {"wide_8193x1.pbm", false, "8193 x 1 pixels"},
    };
    for (const SizeCase& c : cases) {
        // Each file goes through load and through decode, so both entry points must apply the same
        // limit and wording.
        for (bool fromMemory : {false, true}) {
            capturedLines.clear();
            std::optional<stage::Image> image;
            if (fromMemory) {
                std::ifstream in(kFixtures / c.file, std::ios::binary);
                const std::string bytes((std::istreambuf_iterator<char>(in)), {});
                image = stage::Image::decode(bytes.data(), bytes.size(), c.file);
            } else {
                image = stage::Image::load((kFixtures / c.file).string());
            }
            EXPECT_EQ(image.has_value(), c.decodes) << c.file << (fromMemory ? " from memory" : "");
            if (c.decodes) {
                ASSERT_TRUE(image);
                EXPECT_EQ(image->width(), 8192);
                EXPECT_TRUE(capturedLines.empty());
                // The rest reads c.logged, which is null for a picture that decodes.
                continue;
            }
            ASSERT_EQ(capturedLines.size(), 1u) << c.file;
            EXPECT_NE(capturedLines[0].find(c.file), std::string::npos) << capturedLines[0];
            EXPECT_NE(capturedLines[0].find(c.logged), std::string::npos) << capturedLines[0];
        }
    }
}

TEST_F(ImageTest, SavedPngDecodesToTheSamePixels) {
    stage::ScopedDataDir dir{"stage-test"};
    stage::Image image(5, 3);
    // Each pixel gets its own value and stays within a byte: (4, 2) becomes {200, 200, 7, 251}.
    // Swapped axes or channels, or an alpha that is lost or multiplied into the colours, would
    // show in the comparison.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            image.set(x, y, {static_cast<std::uint8_t>(x * 50), static_cast<std::uint8_t>(y * 100), 7,
                             static_cast<std::uint8_t>(255 - x)});
    const std::string path = dir.path() + "/shot.png";
    ASSERT_TRUE(image.savePng(path));
    auto back = stage::Image::load(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width(), 5);
    EXPECT_EQ(back->height(), 3);
    EXPECT_EQ(back->pixels(), image.pixels());
}

TEST_F(ImageTest, PixelsFromMemoryMustMatchTheSize) {
    // 2 x 1 pixels need 8 bytes, so 7 are refused.
    EXPECT_TRUE(stage::Image::fromPixels(2, 1, std::vector<std::uint8_t>(8, 1)));
    EXPECT_FALSE(stage::Image::fromPixels(2, 1, std::vector<std::uint8_t>(7, 1)));
    // The product of -1, -1 and 4 is 4, which matches the byte count, so negative sides have to be
    // rejected on their own.
    EXPECT_FALSE(stage::Image::fromPixels(-1, -1, std::vector<std::uint8_t>(4, 1)));
    stage::Image blank(2, 2);
    EXPECT_EQ(blank.at(1, 1), (stage::Color4B{0, 0, 0, 0}));
    // Reading outside the picture yields transparent black, the same value a new image is filled
    // with.
    EXPECT_EQ(blank.at(5, 5), (stage::Color4B{0, 0, 0, 0}));
}

}  // namespace
