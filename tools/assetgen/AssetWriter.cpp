/*
 * Writes generated files under one root folder and keeps the set of paths written, plus a list of
 * errors in place of exceptions or return codes. Text and pictures both end in writeBytes, where
 * claim admits each path once. After the producers finish, removeStale must run before
 * writeManifest, because it reads the old list that writeManifest overwrites.
 */
#include "AssetWriter.h"

#include <fstream>

#include "AtlasPacker.h"
#include "Canvas.h"
#include "PngEncoder.h"

namespace assetgen {

AssetWriter::AssetWriter(std::filesystem::path root) : root_(std::move(root)) {}

// Adds the error itself instead of calling fail, which would lock the same non-recursive mutex
// again. A repeated path keeps its first content.
bool AssetWriter::claim(const std::string& path) {
    std::lock_guard<std::mutex> lock(lock_);
    if (written_.insert(path).second) return true;
    errors_.push_back("written twice: " + path);
    return false;
}

void AssetWriter::fail(const std::string& message) {
    std::lock_guard<std::mutex> lock(lock_);
    errors_.push_back(message);
}

void AssetWriter::writeBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    if (!claim(path)) return;
    const std::filesystem::path full = root_ / path;
    std::error_code ec;
    // The error code is not looked at: if the folder is missing, opening the file fails and is
    // reported below.
    std::filesystem::create_directories(full.parent_path(), ec);
    std::ofstream out(full, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) fail("cannot write " + full.string());
}

void AssetWriter::writeText(const std::string& path, const std::string& text) {
    writeBytes(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

void AssetWriter::writePng(const std::string& path, const Canvas& image) {
    const std::vector<std::uint8_t> rgba = image.toRgba8();
    // Offered before claim runs, so the packer also gets a picture whose path is refused as a
    // duplicate.
    if (packer_) packer_->offer(path, image.width(), image.height(), rgba);
    writeBytes(path, PngEncoder::encode(image.width(), image.height(), rgba));
}

void AssetWriter::removeStale(const std::string& path) {
    // Without an old manifest the stream fails to open and nothing is deleted.
    std::ifstream in(root_ / path);
    for (std::string entry; std::getline(in, entry);) {
        const std::filesystem::path rel(entry);
        // Only plain relative paths inside the root, as this writer lists them.
        if (entry.empty() || rel.is_absolute() || entry.find("..") != std::string::npos) continue;
        if (written_.count(entry)) continue;
        std::error_code ec;
        std::filesystem::remove(root_ / rel, ec);
    }
}

void AssetWriter::writeManifest(const std::string& path) {
    std::string text;
    for (const std::string& p : written_) text += p + "\n";
    const std::filesystem::path full = root_ / path;
    std::ofstream out(full, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) fail("cannot write " + full.string());
}

}  // namespace assetgen
