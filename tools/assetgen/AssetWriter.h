#pragma once

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace assetgen {

class Canvas;

// Writes files under the asset root and remembers every path written, for the manifest.
// A failed write or a path written twice is remembered as an error; ok() tells.
class AssetWriter {
public:
    explicit AssetWriter(std::filesystem::path root);

    void writeBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);
    void writeText(const std::string& path, const std::string& text);
    void writePng(const std::string& path, const Canvas& image);

    // Writes the manifest (one path a line, sorted, the manifest itself not listed).
    void writeManifest(const std::string& path);

    // Records a failure of a producer (for example an encoder) as an error.
    void fail(const std::string& message) { errors_.push_back(message); }

    bool ok() const { return errors_.empty(); }
    const std::vector<std::string>& errors() const { return errors_; }
    const std::set<std::string>& written() const { return written_; }

private:
    std::filesystem::path root_;
    std::set<std::string> written_;
    std::vector<std::string> errors_;
};

}  // namespace assetgen
