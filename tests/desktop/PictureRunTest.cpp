/*
 * Checks how a command line becomes a PictureRun and how the output folder is made. A table of
 * argument lists goes through readLine(), which builds an argv as main() would get it, and the
 * result is compared with the expected kind, folder and page. The second test works on the real
 * file system, so it clears its folder before and after.
 */
#include "shots/PictureRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "stage/base/FileUtils.h"

namespace {

using shots::PictureRun;

PictureRun readLine(std::vector<std::string> args, bool pages) {
    // read() gets an argv that starts with the program's name, which the table leaves out. The
    // insert comes before the pointers are taken, since it can move the strings they point into.
    args.insert(args.begin(), "shots");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    return PictureRun::read(static_cast<int>(argv.size()), argv.data(), "build/shots", pages);
}

TEST(PictureRunTest, ReadsTheFolderThePageAndTheListInOrder) {
    struct Case {
        std::vector<std::string> args;
        bool pages;
        PictureRun::Kind kind;
        std::string folder, page;
    };
    // Order decides: --list before --bogus gives LIST, the other way round USAGE.
    const Case cases[] = {
        {{}, true, PictureRun::SHOOT, "build/shots", ""},
        {{"out"}, true, PictureRun::SHOOT, "out", ""},
        {{"out", "--page", "picker"}, true, PictureRun::SHOOT, "out", "picker"},
        {{"--page", "picker", "a", "b"}, true, PictureRun::SHOOT, "b", "picker"},  // the last folder counts
        {{"--list", "--bogus"}, true, PictureRun::LIST, "build/shots", ""},
        {{"--bogus", "--list"}, true, PictureRun::USAGE, "build/shots", ""},
        {{"--page"}, true, PictureRun::USAGE, "build/shots", ""},  // no name after it
        {{"--page", "picker"}, false, PictureRun::USAGE, "build/shots", ""},  // a program without pages
        {{"--page=picker"}, true, PictureRun::USAGE, "build/shots", ""},
        {{"a", "--list"}, false, PictureRun::LIST, "a", ""},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const std::string& a : c.args) line += a + " ";
        const PictureRun run = readLine(c.args, c.pages);
        EXPECT_EQ(run.kind, c.kind) << line;
        // Folder and page are compared for SHOOT alone; the other kinds are checked by kind only.
        if (run.kind != PictureRun::SHOOT) continue;
        EXPECT_EQ(run.folder, c.folder) << line;
        EXPECT_EQ(run.page, c.page) << line;
    }
}

// prepare() points the engine at the generated assets; the test puts back the root it found.
TEST(PictureRunTest, PrepareMakesTheFolderOrSaysWhyNot) {
    const std::string root = stage::FileUtils::getAssetRoot();
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "picture-run" / "deep";
    std::filesystem::remove_all(folder.parent_path());
    EXPECT_TRUE(PictureRun::prepare("shots", folder));
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(PictureRun::prepare("shots", "/proc/no-such/folder"));
    // rfind from position 0 can match at the start only, so the reason after the last colon may
    // vary.
    EXPECT_EQ(testing::internal::GetCapturedStderr().rfind("shots: cannot make /proc/no-such/folder: ", 0), 0u);
    std::filesystem::remove_all(folder.parent_path());
    stage::FileUtils::setAssetRoot(root);
}

}  // namespace
