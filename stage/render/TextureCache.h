#pragma once
// Textures by asset path, loaded once and shared. A synchronous load decodes and uploads
// at once; an asynchronous one decodes on a worker thread and finishes on the main loop
// (the Stage's frame), where the texture is uploaded and the callback runs. Decoding runs
// on one pool of a few worker threads, shared by both kinds below.
//
// Deferred decoding (setDeferredDecoding, honoured only when the backend decodes in the
// background): a synchronous load of an image not cached yet reads only the size from
// the file's header and returns a pending texture of that size at once (so layout is
// right); the pixels are decoded by the pool and uploaded on the main loop as they
// arrive, and until then the texture draws nothing. The decodes start after the next
// frame has been drawn (startDeferredDecodes, called by the Stage), so they slow neither
// the building that asked for them nor that frame. An
// asynchronous load of a pending texture completes when its pixels have arrived.
//
// Preloading (preload): pictures a scene may show later are decoded by the pool at once,
// whatever the backend, and uploaded on the main loop a few per frame (up to
// preloadPixelsPerFrame() pixels, at least one picture), so that neither the scene's build
// nor any one frame pays for them (a picture bigger than the budget goes up a band of rows
// a frame, where the backend can, and is cached once whole); asked for while deferred decoding is on, they go to the
// pool with the deferred decodes, after the next frame. A synchronous load of a picture
// still preloading waits
// for its decode (or takes the decoded pixels not uploaded yet) instead of decoding it on
// the main thread again.
//
// Atlases (setAtlasIndex): an index file under the asset root lists pictures packed into
// atlas pictures, one a line, tab-separated: picture, atlas, x, y, width, height (pixels,
// origin top-left). A load of a listed picture loads its atlas (one texture for all of
// them) and gives a region of it (Texture::createRegion), cached under the picture's own
// path, so callers never know; the picture's own file is read only if the atlas cannot
// be. A preload of listed pictures preloads their atlases. The index is read again when
// the asset root changes.
//
// A missing or undecodable image gives null and one log line (the decoder's) per path
// for the run: later requests for it give null at once, without touching the disk or the
// log, so a screen that keeps asking cannot flood either. The caller goes on: factories
// that need the image return null in turn. With stand-ins switched on (the game does, so
// one lost picture cannot keep a screen from being built) such a path gives instead a
// plain grey square of kStandInSide pixels, shared by every missing path, and its one
// log line says so.
// Main thread only, except for the worker's decoding, which touches no engine object.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "stage/render/Image.h"
#include "stage/base/Ref.h"
#include "stage/render/Texture.h"

namespace stage {

class TextureCache {
public:
    using Completion = std::function<void(Texture* texture)>;

    TextureCache();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    static TextureCache& shared();

    static constexpr int kStandInSide = 32;
    // Whether a missing or undecodable image gives the stand-in instead of null.
    void setStandInsForMissing(bool on) { standIns_ = on; }
    bool standInsForMissing() const { return standIns_; }
    // The paths asked for that could not be loaded (as given), in the order first asked.
    const std::vector<std::string>& missingPaths() const { return missingOrder_; }

    // The texture of the asset at `path` (see FileUtils), or null.
    Texture* addImage(const std::string& path);
    // A texture made from pixels already decoded, cached under `key`.
    Texture* addImage(const Image& image, const std::string& key);
    // Only what is cached already.
    Texture* getTexture(const std::string& path) const;

    // Decodes `path` off the main thread; later, on the main loop, `callback` gets the
    // texture (null on failure). `target` is held until then so the callback may use it.
    void addImageAsync(const std::string& path, RefCounted* target, Completion callback);
    // See the file comment. Loads already begun go on whatever is set later.
    void setDeferredDecoding(bool on) { deferred_ = on; }
    bool isDeferredDecoding() const { return deferred_; }
    // Hands the deferred decodes asked for so far to the pool.
    void startDeferredDecodes();
    // Paths of pending textures whose pixels have not arrived yet, in the order asked.
    std::vector<std::string> decodingPaths() const;

    // Uploads the pixels of deferred decodes that have arrived and runs the completions
    // of finished loads (the Stage calls this every frame).
    void deliverCompletions();
    // Blocks until the pool has decoded every load asked for (tests and tools); deferred
    // decodes are uploaded at the next delivery. Preloads beyond the few handed to the
    // pool at a time are decoded as earlier ones are uploaded, in later frames.
    void waitForPendingLoads();
    // Forgets every load not delivered yet: its callback never runs and its target is let
    // go (a reset of the engine; nothing of the old world is called back into the new).
    void cancelPendingLoads();
    // Asynchronous loads not delivered yet, and deferred decodes and preloads not uploaded yet.
    std::size_t pendingLoadCount() const;

    // The atlas index under the asset root (see the file comment); empty for none.
    void setAtlasIndex(const std::string& path);
    struct AtlasEntry {
        std::string atlas;
        PixelRect rect;
    };
    // Where a listed picture lies, or null.
    const AtlasEntry* atlasEntry(const std::string& path);
    // Pictures the current index lists.
    std::size_t atlasEntryCount();

    // Pixels of preloaded pictures uploaded in one frame, beyond the first picture.
    static constexpr std::size_t kPreloadPixelsPerFrame = 512 * 1024;
    // Preloads handed to the decoders and not uploaded yet, at most.
    static constexpr std::size_t kPreloadsInFlight = 4;
    void setPreloadPixelsPerFrame(std::size_t pixels) { preloadPixelsPerFrame_ = pixels; }
    std::size_t preloadPixelsPerFrame() const { return preloadPixelsPerFrame_; }
    // See the file comment; paths cached, missing or preloading already are skipped.
    void preload(const std::vector<std::string>& paths);
    // Preloads not uploaded yet.
    std::size_t preloadingCount() const { return preloads_.size() + (banded_ ? 1 : 0); }
    // Pictures decoded on the main thread this run (synchronous loads and reloads): what
    // a preload is there to spare a frame.
    std::size_t mainThreadDecodeCount() const { return mainThreadDecodes_; }

    void removeTexture(const Texture* texture);
    void removeTextureForKey(const std::string& path);
    // Forgets every texture; sprites still holding one keep it alive.
    void removeAllTextures();
    // Forgets textures nothing but the cache holds.
    void removeUnusedTextures();
    std::size_t size() const { return textures_.size(); }

    // Decodes every cached texture's file again and uploads it to the current backend
    // (after the platform lost its graphics state). Returns how many could not be
    // reloaded (textures made from pixels in memory, files gone); those keep their handle.
    std::size_t reloadAllTextures();

private:
    struct Request {
        std::uint64_t id;
        std::string path;
    };
    struct Result {
        std::uint64_t id;
        std::optional<Image> image;
    };
    struct Waiting {
        std::uint64_t id;
        std::string path;
        Ref<RefCounted> target;
        Completion callback;
        bool decoding;  // sent to the worker
    };

    struct Decoding {
        std::uint64_t id;
        std::string path;
        Ref<Texture> texture;
        bool sent;  // handed to the pool
    };

    struct Preload {
        std::uint64_t id;
        std::string path;
        bool sent;  // handed to the pool
    };

    void work();
    // Reads the index again if the asset root has changed since.
    void refreshAtlasIndex();
    Texture* addRegion(const std::string& path, const AtlasEntry& entry);
    bool isPreloading(const std::string& path) const;
    // Hands the next preloads to the pool, up to kPreloadsInFlight not uploaded yet.
    void sendPreloads();
    // Moves the results of preloads that have arrived into arrived_.
    void collectPreloads(std::unordered_map<std::uint64_t, std::optional<Image>>& finished);
    // Uploads arrived preloads in the order asked, within the frame's budget.
    void uploadPreloads();
    // The texture of a preloading `path`, waiting for its decode if need be.
    Texture* finishPreload(const std::string& path);
    Texture* uploadPreload(const Preload& preload, const std::optional<Image>& image);
    // Starts a band-by-band upload of a preload; false when the backend cannot.
    bool startBanded(const Preload& preload, std::optional<Image>& image);
    // Uploads up to `rows` more rows of the banded preload (all with a negative count),
    // caching it once whole; returns the pixels uploaded.
    std::size_t continueBanded(int rows);
    void sendToWorker(std::uint64_t id, const std::string& path);
    Texture* addPending(const std::string& path);
    bool isDecoding(const std::string& path) const;

    // Null once logged for a path that cannot be loaded (or the stand-in when they are on).
    Texture* missing(const std::string& path);
    Texture* standIn();

    std::unordered_map<std::string, Ref<Texture>> textures_;
    // Full paths that could not be loaded this run (a new asset root is a new path).
    std::unordered_set<std::string> missing_;
    std::vector<std::string> missingOrder_;
    bool standIns_ = false;

    // Main thread only.
    std::deque<Waiting> waiting_;
    std::vector<Decoding> decoding_;  // deferred decodes, in the order asked
    std::string atlasIndex_;      // as set, under the asset root
    std::string atlasIndexRoot_;  // the asset root it was read under
    std::unordered_map<std::string, AtlasEntry> atlas_;
    std::vector<Preload> preloads_;  // in the order asked
    std::unordered_map<std::uint64_t, std::optional<Image>> arrived_;  // decoded, not uploaded
    struct Banded {
        Preload preload;
        Image image;
        Ref<Texture> texture;
        int rowsDone;
    };
    std::optional<Banded> banded_;  // a big preload going up over frames
    std::uint64_t nextId_ = 1;
    bool deferred_ = false;
    std::size_t mainThreadDecodes_ = 0;
    std::size_t preloadPixelsPerFrame_ = kPreloadPixelsPerFrame;

    // Shared with the worker, under mutex_.
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::condition_variable resultReady_;
    std::deque<Request> requests_;
    std::deque<Result> results_;
    int busy_ = 0;  // workers decoding now
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace stage
