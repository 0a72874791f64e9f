/*
 * Resolves relative asset paths against one cached root and reads whole files through it. The root
 * slot stays empty until first needed, and values stored there pass through withSlash, so fullPath
 * can simply concatenate.
 */
#include "stage/base/FileUtils.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace stage {
namespace {

std::string& rootSlot() {
    static std::string root;
    return root;
}

std::string withSlash(std::string s) {
    // An empty string stays empty; adding a slash would turn it into the filesystem root.
    if (!s.empty() && s.back() != '/') s.push_back('/');
    return s;
}

}  // namespace

std::string FileUtils::defaultRoot() {
    if (const char* env = std::getenv(kAssetsEnv); env && *env) return withSlash(env);
    // The error_code overloads report failure without throwing, so a missing link or folder falls
    // through to the relative default.
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const std::filesystem::path beside = exe.parent_path() / kAssetsFolder;
        if (std::filesystem::is_directory(beside, ec)) return withSlash(beside.string());
    }
    return withSlash(kAssetsFolder);
}

const std::string& FileUtils::getAssetRoot() {
    if (rootSlot().empty()) rootSlot() = defaultRoot();
    return rootSlot();
}

void FileUtils::setAssetRoot(const std::string& root) { rootSlot() = root.empty() ? defaultRoot() : withSlash(root); }

std::string FileUtils::fullPath(const std::string& path) {
    if (!path.empty() && path.front() == '/') return path;
    return getAssetRoot() + path;
}

bool FileUtils::exists(const std::string& path) {
    std::error_code ec;
    // False for a folder, and also when the lookup fails.
    return std::filesystem::is_regular_file(fullPath(path), ec);
}

std::optional<std::vector<std::uint8_t>> FileUtils::readFile(const std::string& path) {
    std::ifstream in(fullPath(path), std::ios::binary);
    if (!in) return std::nullopt;
    // The extra parentheses keep this from being parsed as a function declaration. An empty file
    // gives an empty vector, not none.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

std::string FileUtils::directoryOf(const std::string& path) {
    const auto slash = path.rfind('/');
    // For "fonts/a.fnt" the slash is at 5, so six characters, "fonts/", are kept.
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace stage
