/*
 * Turns the drawing calls of nested nodes into batches of triangles in window coordinates.
 * enterNode and leaveNode keep a stack of frames holding the combined transform, tint, opacity and
 * clip, and the draw calls read its top frame. Each draw call appends finished vertices to one
 * shared array and hands that run to commit, which drops it, keeps it as the background colour, or
 * adds it to a batch. Call begin first, then draw between matching enterNode and leaveNode calls,
 * then submit; drawing outside a node does nothing.
 */
#include "stage/scene/DrawList.h"

#include <algorithm>
#include <cmath>

#include "stage/render/Backend.h"
#include "stage/base/Log.h"
#include "stage/scene/Node.h"
#include "stage/scene/NodeEffect.h"
#include "stage/render/Texture.h"

namespace stage {
namespace {

// Treats 255 as one, so 255 leaves the other factor unchanged. The division truncates: 128 * 128 /
// 255 gives 64, and the result is not larger than either factor when both are within 0 to 255.
std::uint8_t mul8(unsigned a, unsigned b) { return static_cast<std::uint8_t>(a * b / 255); }

Color4B tint(Color4B c, Color3B color, std::uint8_t opacity) {
    return {mul8(c.r, color.r), mul8(c.g, color.g), mul8(c.b, color.b), mul8(c.a, opacity)};
}

// Rounds outward, so a partly covered pixel counts as covered: x from 10.2 to 20.5 becomes x 10,
// width 11.
PixelRect toPixels(const Rect& r) {
    const int x0 = static_cast<int>(std::floor(r.minX())), y0 = static_cast<int>(std::floor(r.minY()));
    const int x1 = static_cast<int>(std::ceil(r.maxX())), y1 = static_cast<int>(std::ceil(r.maxY()));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Rectangles that do not meet give a zero size, not a negative one: x 0 to 10 against 20 to 25
// gives x 20, width 0. overlaps then rejects everything drawn under such a clip.
PixelRect intersect(const PixelRect& a, const PixelRect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Whether a blend function leaves the target as it is wherever the source alpha is 0.
bool zeroAlphaKeepsTarget(BlendFunc blend) {
    // At alpha 0 the source adds nothing and both target factors equal one. Other pairs answer
    // false, so commit keeps their transparent runs.
    return blend.src == BlendFactor::SrcAlpha &&
           (blend.dst == BlendFactor::OneMinusSrcAlpha || blend.dst == BlendFactor::One);
}

// Whether two rectangles share a pixel (an empty one shares none).
bool overlaps(const PixelRect& a, const PixelRect& b) {
    return a.w > 0 && a.h > 0 && b.w > 0 && b.h > 0 && a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Equal edges count as inside, so a run that exactly fills its clip can go without it.
bool contains(const PixelRect& outer, const PixelRect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// Two triangles over the corners bottom-left, bottom-right, top-left, top-right, sharing the
// diagonal 1-2. fillsWindow recognises a plain quad by this exact order.
constexpr int kQuad[6] = {0, 1, 2, 2, 1, 3};

// Colours are rounded, not truncated, so 0 to 255 at t = 0.5 gives 128, and t = 1 gives exactly
// the second colour.
MeshVertex lerp(const MeshVertex& a, const MeshVertex& b, float t) {
    auto mix = [t](std::uint8_t x, std::uint8_t y) {
        return static_cast<std::uint8_t>(std::lround(x + (static_cast<float>(y) - x) * t));
    };
    return {a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t,
            {mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b), mix(a.color.a, b.color.a)}};
}

}  // namespace

DrawList::DrawList() = default;

// Clearing the vectors keeps their storage for the next recording. Without a window, commit culls
// only against clips and no quad becomes the background.
void DrawList::begin(const AffineTransform& designToWindow, std::optional<PixelRect> window) {
    designToWindow_ = designToWindow;
    window_ = window;
    background_.reset();
    frames_.clear();
    effects_.clear();
    batches_.clear();
    vertices_.clear();
    indices_.clear();
}

// The new frame is built in a local and pushed last, because the push may move the vector and
// leave `parent` dangling.
void DrawList::enterNode(const Node& node) {
    const NodeFrame* parent = frames_.empty() ? nullptr : &frames_.back();
    NodeFrame f;
    f.world = node.getNodeToWorldTransform();
    f.toWindow = designToWindow_ * f.world;
    const std::uint8_t inheritedOpacity = parent ? parent->childOpacity : 255;
    const Color3B inheritedColor = parent ? parent->childColor : Color3B::white();
    // Opacity multiplies down the tree: 128 under an inherited 128 gives 64.
    f.opacity = mul8(node.getOpacity(), inheritedOpacity);
    const Color3B c = node.getColor();
    f.color = {mul8(c.r, inheritedColor.r), mul8(c.g, inheritedColor.g), mul8(c.b, inheritedColor.b)};
    // A node that does not cascade hands down 255, which also cuts off whatever it inherited from
    // its own ancestors.
    f.childOpacity = node.isCascadeOpacityEnabled() ? f.opacity : 255;
    f.childColor = node.isCascadeColorEnabled() ? f.color : Color3B::white();
    // The node itself is cut only by its ancestors' clips; its own box applies to what is entered
    // below it.
    f.clip = parent ? parent->childClip : std::nullopt;
    f.childClip = f.clip;
    if (node.isClipsChildren()) {
        // The clip is an upright pixel rectangle, even when the node is turned.
        const PixelRect box = toPixels(f.toWindow.apply(Rect(Vec2(), node.getContentSize())));
        f.childClip = f.clip ? intersect(*f.clip, box) : box;
    }
    // Taken before this node's effect is pushed, so that leaveNode can cut the effect stack back
    // to the state before entry.
    f.effectDepth = effects_.size();
    if (const NodeEffect* effect = node.getEffect()) {
        // Effects see the content box as displayed, after the node's own flips: a camera
        // turning a mirrored sprite turns it the same way as an unmirrored one.
        AffineTransform toWorld = f.world;
        AffineTransform fromWorld = node.getWorldToNodeTransform();
        if (node.isFlippedX() || node.isFlippedY()) {
            const Size box = node.getContentSize();
            // Maps x to width - x on a flipped axis: with width 100, 30 becomes 70 and 70 becomes
            // 30.
            const AffineTransform mirror{node.isFlippedX() ? -1.0f : 1.0f, 0.0f, 0.0f,
                                         node.isFlippedY() ? -1.0f : 1.0f, node.isFlippedX() ? box.width : 0.0f,
                                         node.isFlippedY() ? box.height : 0.0f};
            toWorld = toWorld * mirror;  // the mirror is its own inverse
            // The order is reversed against toWorld so that the two still cancel out: the mirrors
            // meet in the middle and undo each other.
            fromWorld = mirror * fromWorld;
        }
        effects_.push_back({effect, toWorld, fromWorld});
    }
    frames_.push_back(f);
}

// Removes the frame and any effect its node added. A call without a matching enterNode does
// nothing.
void DrawList::leaveNode() {
    if (frames_.empty()) return;
    effects_.resize(frames_.back().effectDepth);
    frames_.pop_back();
}

std::uint8_t DrawList::opacity() const { return frames_.empty() ? 255 : frames_.back().opacity; }

Color3B DrawList::color() const { return frames_.empty() ? Color3B::white() : frames_.back().color; }

// Only the last batch may be extended; joining an earlier one would change the drawing order. The
// returned reference holds until the next batch is added.
DrawList::Batch& DrawList::batchFor(TextureHandle texture, BlendFunc blend, const std::optional<PixelRect>& clip,
                                    int firstVertex) {
    if (!batches_.empty()) {
        Batch& last = batches_.back();
        if (last.texture == texture && last.blend == blend && last.clip == clip) return last;
    }
    Batch b;
    b.texture = texture;
    b.blend = blend;
    b.clip = clip;
    b.firstVertex = firstVertex;
    b.firstIndex = static_cast<int>(indices_.size());
    batches_.push_back(b);
    return batches_.back();
}

// Expects a current frame and a non-empty run reaching from `firstVertex` to the end of vertices_.
// The indices count from the start of that run.
void DrawList::commit(TextureHandle texture, BlendFunc blend, int firstVertex, const int* indices, int indexCount) {
    const auto first = vertices_.begin() + firstVertex;
    float x0 = first->x, y0 = first->y, x1 = x0, y1 = y0;
    bool transparent = true;
    for (auto v = first; v != vertices_.end(); ++v) {
        x0 = std::min(x0, v->x);
        x1 = std::max(x1, v->x);
        y0 = std::min(y0, v->y);
        y1 = std::max(y1, v->y);
        transparent = transparent && v->color.a == 0;
    }
    // The pixels a rasteriser may touch: those whose centres lie in the corners' box.
    const int px0 = static_cast<int>(std::floor(x0)), py0 = static_cast<int>(std::floor(y0));
    const PixelRect touched{px0, py0, static_cast<int>(std::ceil(x1)) - px0, static_cast<int>(std::ceil(y1)) - py0};
    // A copy, since it may be reset below while the frame's clip must stay for later draws.
    std::optional<PixelRect> clip = frames_.back().clip;
    const std::optional<PixelRect>& area = clip ? clip : window_;
    if ((transparent && zeroAlphaKeepsTarget(blend)) || (area && !overlaps(touched, *area))) {
        // Cutting the run off again keeps the last batch's vertices contiguous with whatever is
        // added next.
        vertices_.resize(static_cast<std::size_t>(firstVertex));
        return;
    }
    // Such a fill creates no batch, so a later opaque fill of the window can still replace the
    // colour, as long as nothing else was batched between them.
    if (fillsWindow(texture, blend, firstVertex, indices, indexCount)) {
        background_ = vertices_[static_cast<std::size_t>(firstVertex)].color;
        vertices_.resize(static_cast<std::size_t>(firstVertex));
        return;
    }
    // A clip that cuts nothing is dropped so the run can share a batch with unclipped ones.
    if (clip && contains(*clip, touched)) clip.reset();
    Batch& b = batchFor(texture, blend, clip, firstVertex);
    // Indices are stored relative to the batch: if it starts at vertex 100 and this run at 108,
    // base is 8 and index 2 becomes 10.
    const int base = firstVertex - b.firstVertex;
    for (int i = 0; i < indexCount; ++i) indices_.push_back(base + indices[i]);
    b.vertexCount += static_cast<int>(vertices_.size()) - firstVertex;
    b.indexCount += indexCount;
}

bool DrawList::fillsWindow(TextureHandle texture, BlendFunc blend, int firstVertex, const int* indices,
                           int indexCount) const {
    // Once something is batched, a fill has to cover it and can no longer serve as the background.
    if (texture != 0 || !batches_.empty() || !window_ || frames_.back().clip) return false;
    if (!(blend == BlendFunc::alphaBlend() || blend == BlendFunc::opaque())) return false;
    // The count is tested first, so std::equal does not read past a shorter index list.
    if (vertices_.size() - static_cast<std::size_t>(firstVertex) != 4 || indexCount != 6 ||
        !std::equal(indices, indices + 6, kQuad)) {
        return false;
    }
    // Corners bottom-left, bottom-right, top-left, top-right, as drawQuad makes them: an
    // upright rectangle (or one turned by a quarter), of one opaque colour.
    const Vertex* c = vertices_.data() + firstVertex;
    for (int i = 0; i < 4; ++i)
        if (c[i].color != c[0].color) return false;
    if (c[0].color.a != 255) return false;
    // The comparisons are exact: a slightly turned quad fails both forms and is drawn as ordinary
    // triangles.
    const bool upright = (c[0].y == c[1].y && c[2].y == c[3].y && c[0].x == c[2].x && c[1].x == c[3].x) ||
                         (c[0].x == c[1].x && c[2].x == c[3].x && c[0].y == c[2].y && c[1].y == c[3].y);
    if (!upright) return false;
    const PixelRect& w = *window_;
    // Corners 0 and 3 are diagonally opposite, so their minimum and maximum give the full extent
    // even when mirrored: x of 800 and 0 still spans a window from 0 to 800.
    return std::min(c[0].x, c[3].x) <= static_cast<float>(w.x) && std::min(c[0].y, c[3].y) <= static_cast<float>(w.y) &&
           std::max(c[0].x, c[3].x) >= static_cast<float>(w.x + w.w) &&
           std::max(c[0].y, c[3].y) >= static_cast<float>(w.y + w.h);
}

// Needs a current frame. The tint is applied before the effects, which therefore work on the
// already tinted colour.
Vertex DrawList::finish(const MeshVertex& v) const {
    const NodeFrame& f = frames_.back();
    Color4B color = tint(v.color, f.color, f.opacity);
    Vec2 out;
    if (effects_.empty()) {
        out = f.toWindow.apply(v.position);
    } else {
        // Through each effect's own space, innermost first.
        Vec2 world = f.world.apply(v.position);
        // The result of an inner node's effect is the input of the one around it, so the world
        // position is carried from step to step and reaches the window only at the end.
        for (auto it = effects_.rbegin(); it != effects_.rend(); ++it) {
            Vec2 p = it->fromWorld.apply(world);
            it->effect->apply(p, color);
            world = it->toWorld.apply(p);
        }
        out = designToWindow_.apply(world);
    }
    return {out.x, out.y, color, v.uv.x, v.uv.y};
}

void DrawList::drawQuad(const Texture* texture, const Rect& local, const Rect& regionUv, Color4B tintColor,
                        BlendFunc blend) {
    if (frames_.empty() || (texture && !texture->isLoaded())) return;
    Rect uv = regionUv;
    if (texture && texture->getAtlas()) {
        const Vec2 near = texture->mapUv(regionUv.origin);
        const Vec2 far = texture->mapUv(Vec2(regionUv.maxX(), regionUv.maxY()));
        uv = Rect(near.x, near.y, far.x - near.x, far.y - near.y);
        // The mesh overload below maps coordinates itself for a texture with an atlas, so passing
        // on the original texture would map them twice.
        texture = texture->getAtlas();  // the coordinates are the atlas's from here on
    }
    if (effects_.empty()) {
        // The common case, kept short: one colour, four corners straight to the window.
        const NodeFrame& f = frames_.back();
        const Color4B color = tint(tintColor, f.color, f.opacity);
        const int firstVertex = static_cast<int>(vertices_.size());
        const AffineTransform& m = f.toWindow;
        // An affine map keeps parallelograms, so one point and two edge vectors give all four
        // corners. In an unturned node the shared terms also make matching edges exactly equal, as
        // fillsWindow requires.
        const Vec2 p0 = m.apply(local.origin), px = m.applyVector(Vec2(local.size.width, 0.0f)),
                   py = m.applyVector(Vec2(0.0f, local.size.height));
        vertices_.push_back({p0.x, p0.y, color, uv.minX(), uv.maxY()});
        vertices_.push_back({p0.x + px.x, p0.y + px.y, color, uv.maxX(), uv.maxY()});
        vertices_.push_back({p0.x + py.x, p0.y + py.y, color, uv.minX(), uv.minY()});
        vertices_.push_back({p0.x + px.x + py.x, p0.y + px.y + py.y, color, uv.maxX(), uv.minY()});
        commit(texture ? texture->getHandle() : 0, blend, firstVertex, kQuad, 6);
        return;
    }
    // v runs down the image while y runs up: the bottom edge takes the rectangle's far v.
    const MeshVertex corners[4] = {
        {local.origin, {uv.minX(), uv.maxY()}, tintColor},
        {{local.maxX(), local.minY()}, {uv.maxX(), uv.maxY()}, tintColor},
        {{local.minX(), local.maxY()}, {uv.minX(), uv.minY()}, tintColor},
        {{local.maxX(), local.maxY()}, {uv.maxX(), uv.minY()}, tintColor},
    };
    drawQuad(texture, corners, blend);
}

void DrawList::drawQuad(const Texture* texture, const MeshVertex regionCorners[4], BlendFunc blend) {
    if (frames_.empty() || (texture && !texture->isLoaded())) return;
    MeshVertex mapped[4];
    const MeshVertex* corners = regionCorners;
    if (texture && texture->getAtlas()) {
        for (int i = 0; i < 4; ++i) {
            // The caller's corners are const, so the atlas coordinates go into a copy.
            mapped[i] = regionCorners[i];
            mapped[i].uv = texture->mapUv(regionCorners[i].uv);
        }
        corners = mapped;
    }
    const TextureHandle handle = texture ? texture->getHandle() : 0;
    if (!effects_.empty()) {
        // The grid takes the finest division any active effect asks for: 8 by 1 and 4 by 6 give 8
        // by 6. Starting from 1 keeps emitSubdivided from dividing by zero.
        int columns = 1, rows = 1;
        for (const EffectFrame& e : effects_) {
            columns = std::max(columns, e.effect->columns());
            rows = std::max(rows, e.effect->rows());
        }
        emitSubdivided(handle, blend, corners, columns, rows);
        return;
    }
    const int firstVertex = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i) vertices_.push_back(finish(corners[i]));
    commit(handle, blend, firstVertex, kQuad, 6);
}

// Effects move only vertices, so the quad is cut into a grid to let it bend. It makes (rows + 1) *
// (columns + 1) vertices, from the corners' bottom edge upward, each blended along the two sides
// and then across.
void DrawList::emitSubdivided(TextureHandle texture, BlendFunc blend, const MeshVertex corners[4], int columns,
                              int rows) {
    const int firstVertex = static_cast<int>(vertices_.size());
    for (int r = 0; r <= rows; ++r) {
        const float t = static_cast<float>(r) / static_cast<float>(rows);
        const MeshVertex left = lerp(corners[0], corners[2], t);
        const MeshVertex right = lerp(corners[1], corners[3], t);
        for (int c = 0; c <= columns; ++c) {
            vertices_.push_back(finish(lerp(left, right, static_cast<float>(c) / static_cast<float>(columns))));
        }
    }
    // A member reused between calls, which saves an allocation for each subdivided quad.
    std::vector<int>& grid = gridIndices_;
    grid.clear();
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            // Each row holds columns + 1 vertices. With 2 columns, the cell at row 1, column 0
            // uses vertices 3, 4, 6 and 7.
            const int i0 = r * (columns + 1) + c, i1 = i0 + 1;
            const int i2 = i0 + (columns + 1), i3 = i2 + 1;
            const int quad[6] = {i0, i1, i2, i2, i1, i3};
            grid.insert(grid.end(), quad, quad + 6);
        }
    }
    commit(texture, blend, firstVertex, grid.data(), static_cast<int>(grid.size()));
}

void DrawList::drawTriangles(const Texture* texture, const MeshVertex* vertices, int vertexCount, const int* indices,
                             int indexCount, BlendFunc blend) {
    if (frames_.empty() || vertexCount <= 0 || indexCount <= 0 || indexCount % 3 != 0) return;
    if (texture && !texture->isLoaded()) return;  // its pixels are still being decoded
    // Declared out here because `vertices` may point into it until the last vertex is finished.
    std::vector<MeshVertex> mapped;
    if (texture && texture->getAtlas()) {
        mapped.assign(vertices, vertices + vertexCount);
        for (MeshVertex& v : mapped) v.uv = texture->mapUv(v.uv);
        vertices = mapped.data();
    }
    // All indices are checked before anything is appended, so a rejected mesh leaves the list
    // unchanged.
    for (int i = 0; i < indexCount; ++i) {
        if (indices[i] < 0 || indices[i] >= vertexCount) {
            // A bad index would make the backend read past the run.
            STAGE_LOG_ERROR_AT("stage/DrawList");
            return;
        }
    }
    const int firstVertex = static_cast<int>(vertices_.size());
    for (int i = 0; i < vertexCount; ++i) vertices_.push_back(finish(vertices[i]));
    commit(texture ? texture->getHandle() : 0, blend, firstVertex, indices, indexCount);
}

// Compares the recorded output exactly, not the window or transform given to begin. The size
// checks come first so the loops can index both lists; a NaN coordinate makes the lists differ.
bool DrawList::sameAs(const DrawList& other) const {
    if (background_ != other.background_ || batches_.size() != other.batches_.size() || vertices_.size() != other.vertices_.size() ||
        indices_ != other.indices_) {
        return false;
    }
    for (std::size_t i = 0; i < batches_.size(); ++i) {
        const Batch& a = batches_[i];
        const Batch& b = other.batches_[i];
        if (a.texture != b.texture || a.blend != b.blend || a.clip != b.clip || a.firstVertex != b.firstVertex ||
            a.vertexCount != b.vertexCount || a.firstIndex != b.firstIndex || a.indexCount != b.indexCount) {
            return false;
        }
    }
    for (std::size_t i = 0; i < vertices_.size(); ++i) {
        const Vertex& a = vertices_[i];
        const Vertex& b = other.vertices_[i];
        if (a.x != b.x || a.y != b.y || a.color != b.color || a.u != b.u || a.v != b.v) return false;
    }
    return true;
}

// Hands over the batches in recorded order, so later ones draw on top. The background colour is
// not part of this. The pointers lead into this list's own arrays and hold only until it is
// recorded again.
void DrawList::submit(Backend& backend) const {
    for (const Batch& b : batches_) {
        if (b.indexCount == 0) continue;
        DrawBatch out;
        out.texture = b.texture;
        out.blend = b.blend;
        out.clipped = b.clip.has_value();
        if (b.clip) out.clip = *b.clip;
        // Starts at the batch's first vertex, which is what the stored indices count from.
        out.vertices = vertices_.data() + b.firstVertex;
        out.vertexCount = b.vertexCount;
        out.indices = indices_.data() + b.firstIndex;
        out.indexCount = b.indexCount;
        backend.drawTriangles(out);
    }
}

}  // namespace stage
