#include "stage/render/TextureCache.h"

#include "stage/base/FileUtils.h"
#include "stage/base/Log.h"
#include "stage/base/RedrawFlag.h"

namespace stage {

TextureCache::TextureCache() = default;

TextureCache::~TextureCache() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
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

Texture* TextureCache::addImage(const std::string& path) {
    if (Texture* cached = getTexture(path)) return cached;
    std::optional<Image> image = Image::load(FileUtils::fullPath(path));
    if (!image) return nullptr;  // the decoder has logged the line
    return addImage(*image, path);
}

Texture* TextureCache::addImage(const Image& image, const std::string& key) {
    if (Texture* cached = getTexture(key)) return cached;
    Texture* texture = Texture::create(image.width(), image.height(), image.pixels().data(), key);
    if (!texture) return nullptr;
    textures_[key] = texture;
    return texture;
}

void TextureCache::addImageAsync(const std::string& path, RefCounted* target, Completion callback) {
    const std::uint64_t id = nextId_++;
    // A cached texture completes on the next delivery without decoding.
    const bool decode = getTexture(path) == nullptr;
    waiting_.push_back({id, path, target, std::move(callback), decode});
    if (decode) sendToWorker(id, path);
}

void TextureCache::sendToWorker(std::uint64_t id, const std::string& path) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        requests_.push_back({id, FileUtils::fullPath(path)});
        if (!worker_.joinable()) worker_ = std::thread(&TextureCache::work, this);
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
        busy_ = true;
        lock.unlock();
        std::optional<Image> image = Image::load(request.path);
        lock.lock();
        results_.push_back({request.id, std::move(image)});
        busy_ = false;
        if (requests_.empty()) idle_.notify_all();
    }
}

void TextureCache::waitForPendingLoads() {
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return requests_.empty() && !busy_; });
}

std::size_t TextureCache::pendingLoadCount() const { return waiting_.size(); }

void TextureCache::cancelPendingLoads() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        requests_.clear();
        results_.clear();
    }
    // Moved out first: letting a target go may run destructors that ask for new loads.
    std::deque<Waiting> dropped = std::move(waiting_);
    waiting_.clear();
}

void TextureCache::deliverCompletions() {
    if (waiting_.empty()) return;
    std::unordered_map<std::uint64_t, std::optional<Image>> finished;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (Result& r : results_) finished.emplace(r.id, std::move(r.image));
        results_.clear();
    }
    // In the order asked; a load still decoding holds back the ones after it only if
    // they need decoding too, so completions never overtake each other.
    std::deque<Waiting> ready;
    while (!waiting_.empty()) {
        Waiting& w = waiting_.front();
        auto done = finished.find(w.id);
        if (done != finished.end()) {
            if (done->second && !getTexture(w.path)) addImage(*done->second, w.path);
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
}

void TextureCache::removeUnusedTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        it = it->second->isSingleReference() ? textures_.erase(it) : std::next(it);
    }
}

}  // namespace stage
