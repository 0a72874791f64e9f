// The generator itself: runs give the same bytes (and the build tree's manifest), a rerun
// removes what an earlier run listed and this one did not write, and a run limited to some
// groups writes only those and no manifest.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "AssetTree.h"

namespace {

// A fresh folder under the system's temporary folder, removed with the object.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "assetgen-test-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

int runGenerator(const std::filesystem::path& out, const std::string& groups = "") {
    const std::string command = "\"" + AssetTree::generator().string() + "\" \"" + out.string() + "\"" + groups;
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void expectSameFiles(const std::vector<std::string>& manifest, const std::filesystem::path& a, const std::filesystem::path& b) {
    for (const std::string& entry : manifest) {
        const std::vector<unsigned char> bytes = AssetTree::readBytes(a / entry);
        EXPECT_FALSE(bytes.empty()) << entry;
        EXPECT_TRUE(bytes == AssetTree::readBytes(b / entry)) << entry << " differs between runs";
    }
}

TEST(AssetGeneratorTest, RunsWriteTheSameBytesAndDropStaleFiles) {
    TempDir first, second;
    ASSERT_FALSE(first.path().empty());
    ASSERT_FALSE(second.path().empty());
    ASSERT_EQ(runGenerator(first.path()), 0);
    ASSERT_EQ(runGenerator(second.path()), 0);

    const std::vector<std::string> manifest = AssetTree::readManifest(first.path());
    ASSERT_FALSE(manifest.empty());
    EXPECT_EQ(AssetTree::readManifest(second.path()), manifest);
    EXPECT_EQ(AssetTree::readManifest(AssetTree::root()), manifest) << "the build's asset tree is stale";
    expectSameFiles(manifest, first.path(), second.path());

    // An earlier run's picture that this generator no longer draws goes; files the
    // manifest never listed stay.
    const std::filesystem::path stale = first.path() / "game/retired.png", foreign = first.path() / "notes.txt";
    std::ofstream(stale) << "old";
    std::ofstream(foreign) << "mine";
    std::ofstream(first.path() / "manifest.txt", std::ios::app) << "game/retired.png\n";
    ASSERT_EQ(runGenerator(first.path()), 0);
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_TRUE(std::filesystem::exists(foreign));
    EXPECT_EQ(AssetTree::readManifest(first.path()), manifest);
    expectSameFiles(manifest, first.path(), second.path());
}

TEST(AssetGeneratorTest, NamedGroupsAloneWriteNoManifest) {
    TempDir dir;
    ASSERT_FALSE(dir.path().empty());
    ASSERT_EQ(runGenerator(dir.path(), " logo"), 0);
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "logo/label.png"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "manifest.txt"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "cards"));
}

TEST(AssetGeneratorTest, WithoutAnOutputFolderItRefusesToRun) {
    const std::string command = "\"" + AssetTree::generator().string() + "\" 2>/dev/null";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
}

}  // namespace
