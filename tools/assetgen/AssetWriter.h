#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace assetgen {

class AtlasPacker;
class Canvas;

// Writes files under the asset root and remembers every path written, for the manifest.
// A failed write or a path written twice is remembered as an error; ok() tells. Producers
// on several threads may share one writer.
class AssetWriter {
public:
    explicit AssetWriter(std::filesystem::path root);
    // Pictures written from now on are offered to `packer` as well (borrowed).
    void setAtlasPacker(AtlasPacker* packer) { packer_ = packer; }

    void writeBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);
    void writeText(const std::string& path, const std::string& text);
    void writePng(const std::string& path, const Canvas& image);

    // Deletes the files an earlier run listed in the manifest at `path` that this run did
    // not write, so a picture dropped from the generator leaves the tree too.
    void removeStale(const std::string& path);
    // Writes the manifest (one path a line, sorted, the manifest itself not listed).
    void writeManifest(const std::string& path);

    // Records a failure of a producer (for example an encoder) as an error.
    void fail(const std::string& message);

    // Read these once the producers have finished.
    bool ok() const { return errors_.empty(); }
    const std::vector<std::string>& errors() const { return errors_; }
    const std::set<std::string>& written() const { return written_; }

private:
    bool claim(const std::string& path);

    std::mutex lock_;  // written_ and errors_
    std::filesystem::path root_;
    AtlasPacker* packer_ = nullptr;
    std::set<std::string> written_;
    std::vector<std::string> errors_;
};

}  // namespace assetgen
