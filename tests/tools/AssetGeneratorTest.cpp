// The generator itself: two runs give the same bytes (and the build tree's manifest), and
// a run limited to some groups writes only those and no manifest.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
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

TEST(AssetGeneratorTest, TwoRunsWriteTheSameBytes) {
    TempDir first, second;
    ASSERT_FALSE(first.path().empty());
    ASSERT_FALSE(second.path().empty());
    ASSERT_EQ(runGenerator(first.path()), 0);
    ASSERT_EQ(runGenerator(second.path()), 0);

    const std::vector<std::string> manifest = AssetTree::readManifest(first.path());
    ASSERT_FALSE(manifest.empty());
    EXPECT_EQ(AssetTree::readManifest(second.path()), manifest);
    EXPECT_EQ(AssetTree::readManifest(AssetTree::root()), manifest) << "the build's asset tree is stale";
    for (const std::string& entry : manifest) {
        const std::vector<unsigned char> a = AssetTree::readBytes(first.path() / entry);
        EXPECT_FALSE(a.empty()) << entry;
        EXPECT_TRUE(a == AssetTree::readBytes(second.path() / entry)) << entry << " differs between runs";
    }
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
