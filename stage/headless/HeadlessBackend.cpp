/*
 * Serves the Stage without a display: it keeps uploaded pixels in memory, records draw batches,
 * and lets the caller step time and inject input. A frame is built in current_ from beginFrame()
 * on and becomes readable as last_ only at endFrame(). Texture handles count up from 1 and are not
 * reused after destruction, which leaves 0 to mean failure.
 */
#include "stage/headless/HeadlessBackend.h"

#include <algorithm>

#include "stage/scene/Stage.h"

namespace stage {

HeadlessBackend::HeadlessBackend(Size windowSize) : window_(windowSize) {
    Stage::instance().attachBackend(this);
}

HeadlessBackend::~HeadlessBackend() {
    // Detaches only while it is still the attached one, so a backend attached later stays in
    // place.
    if (Stage::instance().getBackend() == this) Stage::instance().attachBackend(nullptr);
}

TextureHandle HeadlessBackend::createTexture(int width, int height, const std::uint8_t* rgba) {
    // Four bytes per pixel: 2 by 3 pixels take 24 bytes. That many must be readable at rgba, as
    // they are copied before fromPixels() can refuse the size.
    const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    std::optional<Image> image = Image::fromPixels(width, height, std::vector<std::uint8_t>(rgba, rgba + bytes));
    if (!image) return 0;
    const TextureHandle handle = nextTexture_++;
    textures_.emplace(handle, std::move(*image));
    return handle;
}

TextureHandle HeadlessBackend::createTextureForRows(int width, int height) {
    if (width < 1 || height < 1) return 0;
    const TextureHandle handle = nextTexture_++;
    textures_.emplace(handle, Image(width, height));
    return handle;
}

bool HeadlessBackend::updateTextureRows(TextureHandle texture, int firstRow, int rows, const std::uint8_t* rgba) {
    auto it = textures_.find(texture);
    if (it == textures_.end() || !rgba || firstRow < 0 || rows < 1 || firstRow + rows > it->second.height()) return false;
    const std::size_t row = static_cast<std::size_t>(it->second.width()) * 4;
    // For a width of 8, firstRow 2 and rows 3 copy 96 bytes to offset 64.
    std::copy(rgba, rgba + row * static_cast<std::size_t>(rows), it->second.pixels().begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(firstRow)));
    return true;
}

void HeadlessBackend::destroyTexture(TextureHandle texture) { textures_.erase(texture); }

// The pointer stays valid while other textures come and go, since map nodes do not move;
// destroying this texture ends it.
const Image* HeadlessBackend::textureImage(TextureHandle texture) const {
    auto it = textures_.find(texture);
    return it == textures_.end() ? nullptr : &it->second;
}

void HeadlessBackend::beginFrame(Color4B clearColor) {
    current_.clearColor = clearColor;
    current_.calls.clear();
    currentCounts_ = {};
}

void HeadlessBackend::drawTriangles(const DrawBatch& batch) {
    ++currentCounts_.calls;
    // lastTexture_ carries over from the previous frame, so the first batch is counted explicitly.
    // Textures 3, 3, 5, 3 give 4 calls and 3 switches.
    if (currentCounts_.calls == 1 || batch.texture != lastTexture_) ++currentCounts_.textureSwitches;
    lastTexture_ = batch.texture;
    if (!recording_) return;
    DrawCall call;
    call.texture = batch.texture;
    call.blend = batch.blend;
    call.clipped = batch.clipped;
    call.clip = batch.clip;
    call.vertices.assign(batch.vertices, batch.vertices + batch.vertexCount);
    call.indices.assign(batch.indices, batch.indices + batch.indexCount);
    current_.calls.push_back(std::move(call));
}

void HeadlessBackend::endFrame() {
    // current_ now holds the older frame until beginFrame() clears it, so the call list's storage
    // is reused.
    std::swap(last_, current_);
    lastCounts_ = currentCounts_;
    ++frames_;
}

void HeadlessBackend::step(float dt) {
    // Moved before advance(), so clockSeconds() read during the frame already includes dt.
    clock_ += dt;
    Stage::instance().advance(dt);
}

void HeadlessBackend::steps(int frames, float dt) {
    for (int i = 0; i < frames; ++i) step(dt);
}

void HeadlessBackend::setWindowSize(Size size) {
    window_ = size;
    Stage::instance().setFrameSize(size);
}

// The inject calls take window coordinates, so design points are converted first, with the Stage's
// mapping at the time of the call.
void HeadlessBackend::touchDown(int id, Vec2 p) { Stage::instance().injectTouchBegan(id, Stage::instance().designToWindow(p)); }
void HeadlessBackend::touchMove(int id, Vec2 p) { Stage::instance().injectTouchMoved(id, Stage::instance().designToWindow(p)); }
void HeadlessBackend::touchUp(int id, Vec2 p) { Stage::instance().injectTouchEnded(id, Stage::instance().designToWindow(p)); }
void HeadlessBackend::touchCancel(int id, Vec2 p) {
    Stage::instance().injectTouchCancelled(id, Stage::instance().designToWindow(p));
}

void HeadlessBackend::tap(Vec2 p) {
    touchDown(0, p);
    touchUp(0, p);
}

void HeadlessBackend::backKey() { Stage::instance().injectBackKey(); }
void HeadlessBackend::key(Key key) { Stage::instance().injectKey(key); }
void HeadlessBackend::wheel(float steps) { Stage::instance().injectWheel(steps); }
void HeadlessBackend::type(const std::string& utf8) { Stage::instance().injectText(utf8); }
void HeadlessBackend::commitText() { Stage::instance().injectTextCommit(); }

std::size_t HeadlessBackend::textureBytes() const {
    std::size_t bytes = 0;
    for (const auto& [handle, image] : textures_) bytes += image.pixels().size();
    return bytes;
}

}  // namespace stage
