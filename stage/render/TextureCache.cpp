#include "stage/render/TextureCache.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "stage/render/Backend.h"
#include "stage/render/ImageHeader.h"
#include "stage/base/FileUtils.h"
#include "stage/base/Log.h"
#include "stage/base/RedrawFlag.h"

namespace stage {
namespace {

// Enough of a file for any header ImageHeader reads.
constexpr std::size_t kHeaderBytes = 64 * 1024;

// Decoders in the pool: a few, leaving cores to the main thread and the rest of the game.
std::size_t decoderCount() {
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    return std::clamp<std::size_t>(cores / 2, 1, 4);
}

}  // namespace

TextureCache::TextureCache() = default;

TextureCache::~TextureCache() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& worker : workers_) worker.join();
}

TextureCache& TextureCache::shared() {
    // Never destroyed: textures still cached at exit stay reachable, and the worker is
    // never joined against a dying process.
    static TextureCache* cache = new TextureCache();
    return *cache;
}

Texture* TextureCache::getTexture(const std::string& path) const {
    auto it = textures_.find(path);
    return it == textures_.end() ? nullptr : it->second.get();
}

namespace {

// The cache key of the stand-in: not a path any asset can have.
constexpr const char* kStandInKey = "<stand-in for a missing image>";
constexpr Color4B kStandInColour{160, 160, 160, 200};

}  // namespace

Texture* TextureCache::addImage(const std::string& path) {
    if (Texture* cached = getTexture(path)) return cached;
    if (isPreloading(path)) return finishPreload(path);
    if (const AtlasEntry* entry = atlasEntry(path)) {
        if (Texture* region = addRegion(path, *entry)) return region;
    }
    const std::string full = FileUtils::fullPath(path);
    if (missing_.count(full) != 0) return standIns_ ? standIn() : nullptr;
    if (deferred_ && Backend::current() && Backend::current()->decodesInBackground()) {
        if (Texture* pending = addPending(path)) return pending;
        // A header we cannot read: the decoder says why, here and now.
    }
    ++mainThreadDecodes_;
    std::optional<Image> image = Image::load(full);
    if (!image) {  // the decoder has logged its line
        missing_.insert(full);
        missingOrder_.push_back(path);
        return missing(path);
    }
    return addImage(*image, path);
}

void TextureCache::setAtlasIndex(const std::string& path) {
    atlasIndex_ = path;
    atlasIndexRoot_.clear();
    atlas_.clear();
    refreshAtlasIndex();
}

void TextureCache::refreshAtlasIndex() {
    if (atlasIndex_.empty() || atlasIndexRoot_ == FileUtils::getAssetRoot()) return;
    atlasIndexRoot_ = FileUtils::getAssetRoot();
    atlas_.clear();
    std::ifstream index(FileUtils::fullPath(atlasIndex_));
    for (std::string line; std::getline(index, line);) {
        std::istringstream fields(line);
        std::string picture, atlas;
        PixelRect rect;
        if (std::getline(fields, picture, '\t') && std::getline(fields, atlas, '\t') && fields >> rect.x >> rect.y >> rect.w >> rect.h) {
            atlas_[picture] = {atlas, rect};
        }
    }
}

const TextureCache::AtlasEntry* TextureCache::atlasEntry(const std::string& path) {
    refreshAtlasIndex();
    auto it = atlas_.find(path);
    return it == atlas_.end() ? nullptr : &it->second;
}

std::size_t TextureCache::atlasEntryCount() {
    refreshAtlasIndex();
    return atlas_.size();
}

Texture* TextureCache::addRegion(const std::string& path, const AtlasEntry& entry) {
    const bool standIns = standIns_;
    standIns_ = false;  // a lost atlas falls back on the picture's own file, not on a stand-in
    Texture* atlas = addImage(entry.atlas);
    standIns_ = standIns;
    if (!atlas) return nullptr;
    Texture* region = Texture::createRegion(atlas, entry.rect, path);
    if (!region) {
        log("texture %s: its rectangle lies outside %s", path.c_str(), entry.atlas.c_str());
        return nullptr;
    }
    textures_[path] = region;
    return region;
}

Texture* TextureCache::missing(const std::string& path) {
    if (!standIns_) return nullptr;
    log("texture: %s cannot be loaded; a plain stand-in takes its place", path.c_str());
    return standIn();
}

Texture* TextureCache::standIn() {
    if (Texture* made = getTexture(kStandInKey)) return made;
    Image square(kStandInSide, kStandInSide);
    for (int y = 0; y < kStandInSide; ++y)
        for (int x = 0; x < kStandInSide; ++x) square.set(x, y, kStandInColour);
    return addImage(square, kStandInKey);
}

Texture* TextureCache::addImage(const Image& image, const std::string& key) {
    if (Texture* cached = getTexture(key)) return cached;
    Texture* texture = Texture::create(image.width(), image.height(), image.pixels().data(), key);
    if (!texture) return nullptr;
    textures_[key] = texture;
    return texture;
}

Texture* TextureCache::addPending(const std::string& path) {
    const std::string full = FileUtils::fullPath(path);
    std::ifstream file(full, std::ios::binary);
    if (!file) return nullptr;
    std::vector<std::uint8_t> head(kHeaderBytes);
    file.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
    const std::optional<ImageHeader> header = readImageHeader(head.data(), static_cast<std::size_t>(file.gcount()));
    if (!header || header->width <= 0 || header->height <= 0 || header->width > Image::kMaxSide ||
        header->height > Image::kMaxSide) {
        return nullptr;
    }
    Texture* texture = Texture::createPending(static_cast<int>(header->width), static_cast<int>(header->height), path);
    if (!texture) return nullptr;
    textures_[path] = texture;
    const std::uint64_t id = nextId_++;
    // Sent to the pool once a frame has been drawn: the decoders would otherwise compete
    // for the processor with the rest of the building and with that first frame.
    decoding_.push_back({id, path, texture, false});
    return texture;
}

bool TextureCache::isDecoding(const std::string& path) const {
    for (const Decoding& d : decoding_) {
        if (d.path == path) return true;
    }
    return isPreloading(path);
}

bool TextureCache::isPreloading(const std::string& path) const {
    for (const Preload& p : preloads_) {
        if (p.path == path) return true;
    }
    return banded_ && banded_->preload.path == path;
}

void TextureCache::preload(const std::vector<std::string>& pictures) {
    std::vector<std::string> paths;
    for (const std::string& picture : pictures) {
        if (getTexture(picture)) continue;
        const AtlasEntry* entry = atlasEntry(picture);
        const std::string& path = entry ? entry->atlas : picture;
        if (std::find(paths.begin(), paths.end(), path) == paths.end()) paths.push_back(path);
    }
    for (const std::string& path : paths) {
        if (getTexture(path) || isDecoding(path) || missing_.count(FileUtils::fullPath(path)) != 0) continue;
        preloads_.push_back({nextId_++, path, false});
    }
    // While the program's first frames are being built, the decoders wait for them.
    if (!deferred_) sendPreloads();
}

void TextureCache::sendPreloads() {
    // A few at a time, in the order asked: decoded pictures wait for their uploads in
    // memory, and the frame's budget uploads only so many.
    std::size_t inFlight = 0;
    for (const Preload& p : preloads_) inFlight += p.sent ? 1 : 0;
    for (Preload& p : preloads_) {
        if (inFlight >= kPreloadsInFlight) return;
        if (p.sent) continue;
        p.sent = true;
        ++inFlight;
        sendToWorker(p.id, p.path);
    }
}

Texture* TextureCache::finishPreload(const std::string& path) {
    if (banded_ && banded_->preload.path == path) {
        continueBanded(-1);  // the rest at once: it is needed now
        return getTexture(path);
    }
    auto it = std::find_if(preloads_.begin(), preloads_.end(), [&](const Preload& p) { return p.path == path; });
    const Preload preload = *it;
    preloads_.erase(it);
    if (!preload.sent) sendToWorker(preload.id, preload.path);
    std::optional<Image> image;
    if (auto arrived = arrived_.find(preload.id); arrived != arrived_.end()) {
        image = std::move(arrived->second);
        arrived_.erase(arrived);
    } else {
        // A decoder has it, or will have it next: waiting costs less than decoding it twice.
        std::unique_lock<std::mutex> lock(mutex_);
        auto ready = [&] {
            return std::find_if(results_.begin(), results_.end(), [&](const Result& r) { return r.id == preload.id; });
        };
        resultReady_.wait(lock, [&] { return ready() != results_.end(); });
        auto result = ready();
        image = std::move(result->image);
        results_.erase(result);
    }
    return uploadPreload(preload, image);
}

Texture* TextureCache::uploadPreload(const Preload& preload, const std::optional<Image>& image) {
    if (!image) {  // the decoder has logged its line
        missing_.insert(FileUtils::fullPath(preload.path));
        missingOrder_.push_back(preload.path);
        return missing(preload.path);
    }
    return addImage(*image, preload.path);
}

void TextureCache::collectPreloads(std::unordered_map<std::uint64_t, std::optional<Image>>& finished) {
    for (const Preload& p : preloads_) {
        auto done = finished.find(p.id);
        if (done == finished.end()) continue;
        arrived_.emplace(p.id, std::move(done->second));
        finished.erase(done);
    }
}

std::size_t TextureCache::continueBanded(int rows) {
    Banded& b = *banded_;
    const int left = b.image.height() - b.rowsDone;
    const int band = rows < 0 ? left : std::min(rows, left);
    const std::size_t rowBytes = static_cast<std::size_t>(b.image.width()) * 4;
    if (!b.texture->uploadRows(b.rowsDone, band, b.image.pixels().data() + rowBytes * static_cast<std::size_t>(b.rowsDone))) {
        // The band went wrong: the picture is uploaded whole instead.
        log("texture %s: a band of rows could not be uploaded; it goes up whole", b.preload.path.c_str());
        const Banded failed = std::move(b);
        banded_.reset();
        addImage(failed.image, failed.preload.path);
        return static_cast<std::size_t>(failed.image.width()) * static_cast<std::size_t>(failed.image.height());
    }
    b.rowsDone += band;
    if (b.rowsDone == b.image.height()) {
        textures_[b.preload.path] = b.texture;
        banded_.reset();
    }
    return rowBytes / 4 * static_cast<std::size_t>(band);
}

bool TextureCache::startBanded(const Preload& preload, std::optional<Image>& image) {
    Texture* texture = Texture::createForRows(image->width(), image->height(), preload.path);
    if (!texture) return false;
    banded_ = Banded{preload, std::move(*image), texture, 0};
    return true;
}

void TextureCache::uploadPreloads() {
    std::size_t pixels = 0;
    if (banded_) {
        const int rows = std::max<int>(1, static_cast<int>(preloadPixelsPerFrame_ / static_cast<std::size_t>(banded_->image.width())));
        pixels += continueBanded(rows);
        if (banded_) return;  // more rows next frame
    }
    for (auto it = preloads_.begin(); it != preloads_.end();) {
        auto arrived = arrived_.find(it->id);
        if (arrived == arrived_.end()) {
            ++it;
            continue;
        }
        std::optional<Image>& image = arrived->second;
        const std::size_t size = image ? static_cast<std::size_t>(image->width()) * static_cast<std::size_t>(image->height()) : 0;
        if (pixels > 0 && pixels + size > preloadPixelsPerFrame_) return;  // the rest in later frames
        const Preload preload = *it;
        if (size > preloadPixelsPerFrame_ && startBanded(preload, image)) {
            // Too big for one frame: a band of rows a frame, from this one on.
            arrived_.erase(arrived);
            preloads_.erase(it);
            const int rows = std::max<int>(1, static_cast<int>(preloadPixelsPerFrame_ / static_cast<std::size_t>(banded_->image.width())));
            continueBanded(rows);
            return;
        }
        pixels += std::max<std::size_t>(size, 1);
        const std::optional<Image> pixelsOf = std::move(arrived->second);
        arrived_.erase(arrived);
        it = preloads_.erase(it);
        uploadPreload(preload, pixelsOf);
    }
}

std::vector<std::string> TextureCache::decodingPaths() const {
    std::vector<std::string> paths;
    for (const Decoding& d : decoding_) paths.push_back(d.path);
    return paths;
}

void TextureCache::addImageAsync(const std::string& path, RefCounted* target, Completion callback) {
    const std::uint64_t id = nextId_++;
    // A cached texture completes on the next delivery without decoding (a pending one
    // once its pixels are in).
    bool decode = getTexture(path) == nullptr && !isPreloading(path);
    if (const AtlasEntry* entry = decode ? atlasEntry(path) : nullptr) {
        preload({entry->atlas});  // the region is made once the atlas is in
        decode = false;
    }
    waiting_.push_back({id, path, target, std::move(callback), decode});
    if (decode) sendToWorker(id, path);
}

void TextureCache::sendToWorker(std::uint64_t id, const std::string& path) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        requests_.push_back({id, FileUtils::fullPath(path)});
        // Another decoder while there is more work than decoders, up to the pool's size.
        if (workers_.size() < decoderCount() && requests_.size() + static_cast<std::size_t>(busy_) > workers_.size()) {
            workers_.emplace_back(&TextureCache::work, this);
        }
    }
    wake_.notify_one();
}

void TextureCache::work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !requests_.empty(); });
        if (stopping_) return;
        Request request = std::move(requests_.front());
        requests_.pop_front();
        ++busy_;
        lock.unlock();
        std::optional<Image> image = Image::load(request.path);
        lock.lock();
        results_.push_back({request.id, std::move(image)});
        resultReady_.notify_all();
        --busy_;
        if (requests_.empty() && busy_ == 0) idle_.notify_all();
    }
}

void TextureCache::startDeferredDecodes() {
    for (Decoding& d : decoding_) {
        if (d.sent) continue;
        d.sent = true;
        sendToWorker(d.id, d.path);
    }
    sendPreloads();
}

void TextureCache::waitForPendingLoads() {
    startDeferredDecodes();
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return requests_.empty() && busy_ == 0; });
}

std::size_t TextureCache::pendingLoadCount() const {
    return waiting_.size() + decoding_.size() + preloadingCount();
}

void TextureCache::cancelPendingLoads() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        requests_.clear();
        results_.clear();
    }
    // Moved out first: letting a target go may run destructors that ask for new loads.
    std::deque<Waiting> dropped = std::move(waiting_);
    waiting_.clear();
    decoding_.clear();  // those textures stay without pixels
    preloads_.clear();
    arrived_.clear();
    banded_.reset();
}

void TextureCache::deliverCompletions() {
    if (waiting_.empty() && decoding_.empty() && preloadingCount() == 0) return;
    std::unordered_map<std::uint64_t, std::optional<Image>> finished;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (Result& r : results_) finished.emplace(r.id, std::move(r.image));
        results_.clear();
    }
    collectPreloads(finished);
    uploadPreloads();
    sendPreloads();
    // Deferred decodes first, so that loads waiting on their textures can complete now.
    for (auto it = decoding_.begin(); it != decoding_.end();) {
        auto done = finished.find(it->id);
        if (done == finished.end()) {
            ++it;
            continue;
        }
        const std::optional<Image>& image = done->second;
        if (!image || !it->texture->reload(image->width(), image->height(), image->pixels().data())) {
            log("texture %s: its pixels could not be made; it stays blank", it->path.c_str());
        }
        RedrawFlag::raise();
        finished.erase(done);
        it = decoding_.erase(it);
    }
    // In the order asked; a load still decoding holds back the ones after it only if
    // they need decoding too, so completions never overtake each other.
    std::deque<Waiting> ready;
    while (!waiting_.empty()) {
        Waiting& w = waiting_.front();
        auto done = finished.find(w.id);
        const AtlasEntry* entry = getTexture(w.path) ? nullptr : atlasEntry(w.path);
        if (done != finished.end()) {
            if (done->second && !getTexture(w.path)) addImage(*done->second, w.path);
        } else if (entry) {
            if (isDecoding(entry->atlas)) break;  // the atlas's pixels are on their way
            addImage(w.path);  // a region of the atlas now in the cache
        } else if (isDecoding(w.path)) {
            break;  // a pending texture: its pixels are on their way
        } else if (!getTexture(w.path)) {
            if (!w.decoding) {
                // Its texture was dropped from the cache after it was asked for.
                w.decoding = true;
                sendToWorker(w.id, w.path);
            }
            break;
        }
        ready.push_back(std::move(w));
        waiting_.pop_front();
    }
    // What a callback does with its texture is a change of its own; a delivery is a frame
    // worth drawing in any case.
    if (!ready.empty()) RedrawFlag::raise();
    // Results of loads whose turn has not come are kept for the next delivery.
    if (!finished.empty() && !waiting_.empty()) {
        std::lock_guard<std::mutex> lock(mutex_);
        for (auto& [id, image] : finished) {
            bool stillWaiting = false;
            for (const Waiting& w : waiting_) stillWaiting = stillWaiting || w.id == id;
            if (stillWaiting) results_.push_back({id, std::move(image)});
        }
    }
    for (Waiting& w : ready) {
        if (w.callback) w.callback(getTexture(w.path));
    }
}

std::size_t TextureCache::reloadAllTextures() {
    RedrawFlag::raise();  // the handles drawn so far may name textures that are gone
    std::size_t failed = 0;
    for (auto& [path, texture] : textures_) {
        if (texture->getAtlas()) continue;  // drawn from its atlas, reloaded with it
        ++mainThreadDecodes_;
        std::optional<Image> image = Image::load(FileUtils::fullPath(path));
        if (!image || !texture->reload(image->width(), image->height(), image->pixels().data())) ++failed;
    }
    return failed;
}

void TextureCache::removeTexture(const Texture* texture) {
    for (auto it = textures_.begin(); it != textures_.end(); ++it) {
        if (it->second.get() == texture) {
            textures_.erase(it);
            return;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& path) { textures_.erase(path); }

void TextureCache::removeAllTextures() {
    // Moved out first: a texture's destructor reaches the backend, never this map.
    auto all = std::move(textures_);
    textures_.clear();
    // A reset of the engine: files may be back, and may be told of again.
    missing_.clear();
    missingOrder_.clear();
}

void TextureCache::removeUnusedTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        it = it->second->isSingleReference() ? textures_.erase(it) : std::next(it);
    }
}

}  // namespace stage
