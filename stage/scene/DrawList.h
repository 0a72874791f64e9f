#pragma once
// The draw pass's output for one frame. Node::visit walks the tree and each node draws
// its own content through this list in its own space; the list carries the world
// transform, the cascaded opacity and colour, clip rectangles and effects down the tree,
// turns everything into window-pixel triangles and merges consecutive triangles that
// share texture, blend function and clip into one batch.
//
// Each piece of geometry is looked at once it is in window pixels: one that can touch no
// pixel (wholly outside its clip rectangle or the window, or wholly transparent under a
// blend that then leaves the target as it is) is left out, and one whose pixels all lie
// inside its clip rectangle drops the clip, so that it joins the unclipped batch beside
// it. Neither changes a pixel drawn: a backend rasterises a triangle only inside the
// pixel box of its corners.
//
// An opaque untextured quad over the whole window, unclipped, before anything else is
// drawn becomes the frame's background colour (background()) instead of a batch: the
// backend clears the frame to it. A clear is cheaper than a fill of every pixel, and a
// software GL stack need not build its fill program for a first frame (the logo's) that
// has nothing else untextured.

#include <cstdint>
#include <optional>
#include <vector>

#include "stage/base/Color.h"
#include "stage/render/DrawBatch.h"
#include "stage/base/Geometry.h"

namespace stage {

class Backend;
class Node;
class NodeEffect;
class Texture;

// A vertex as a node draws it: in the node's space, with texture coordinates (0..1, v
// down the image) and a colour that the node's displayed colour and opacity then tint.
struct MeshVertex {
    Vec2 position;
    Vec2 uv;
    Color4B color;
};

class DrawList {
public:
    // One merged run of triangles; `firstVertex`/`firstIndex` index vertices()/indices(),
    // and the indices count from the batch's first vertex.
    struct Batch {
        TextureHandle texture = 0;
        BlendFunc blend;
        std::optional<PixelRect> clip;
        int firstVertex = 0;
        int vertexCount = 0;
        int firstIndex = 0;
        int indexCount = 0;
    };

    DrawList();

    // Starts a frame; `designToWindow` maps design space onto window pixels and
    // `window`, when given, is the drawing surface (geometry outside it is left out).
    void begin(const AffineTransform& designToWindow, std::optional<PixelRect> window = std::nullopt);

    // Node::visit brackets each visible node with these.
    void enterNode(const Node& node);
    void leaveNode();

    // The node being drawn: its displayed opacity and colour.
    std::uint8_t opacity() const;
    Color3B color() const;

    // Textures whose pixels are still being decoded (Texture::isLoaded) draw nothing.
    // A textured (or, with a null texture, solid) axis-aligned quad in the node's space;
    // `uv` is the texture rectangle in 0..1 with v down the image.
    void drawQuad(const Texture* texture, const Rect& local, const Rect& uv, Color4B tint,
                  BlendFunc blend = BlendFunc::alphaBlend());
    // A general quad: corners in the order bottom-left, bottom-right, top-left, top-right.
    void drawQuad(const Texture* texture, const MeshVertex corners[4], BlendFunc blend = BlendFunc::alphaBlend());
    // Arbitrary triangles, three indices each.
    void drawTriangles(const Texture* texture, const MeshVertex* vertices, int vertexCount, const int* indices,
                       int indexCount, BlendFunc blend = BlendFunc::alphaBlend());

    const std::vector<Batch>& batches() const { return batches_; }
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }
    // The colour of an opaque fill of the whole window that came first, if any.
    const std::optional<Color4B>& background() const { return background_; }

    // Whether both lists would draw exactly the same triangles.
    bool sameAs(const DrawList& other) const;

    // Hands every batch to the backend, in order.
    void submit(Backend& backend) const;

private:
    struct EffectFrame {
        const NodeEffect* effect;
        AffineTransform toWorld;
        AffineTransform fromWorld;
    };
    struct NodeFrame {
        AffineTransform toWindow;  // the node's space to window pixels
        AffineTransform world;     // the node's space to design space
        std::uint8_t opacity;      // displayed, for the node's own drawing
        Color3B color;
        std::uint8_t childOpacity;  // what the children inherit
        Color3B childColor;
        std::optional<PixelRect> clip;       // for the node's own drawing
        std::optional<PixelRect> childClip;  // for its children
        std::size_t effectDepth;
    };

    // Takes vertices_[firstVertex, end), just appended, with `indices` counted from
    // firstVertex into the batch they belong to, or drops them when they draw nothing.
    void commit(TextureHandle texture, BlendFunc blend, int firstVertex, const int* indices, int indexCount);
    // Whether the vertices just appended are such a fill (see the file comment).
    bool fillsWindow(TextureHandle texture, BlendFunc blend, int firstVertex, const int* indices,
                     int indexCount) const;
    Batch& batchFor(TextureHandle texture, BlendFunc blend, const std::optional<PixelRect>& clip, int firstVertex);
    Vertex finish(const MeshVertex& v) const;
    void emitSubdivided(TextureHandle texture, BlendFunc blend, const MeshVertex corners[4], int columns, int rows);

    AffineTransform designToWindow_;
    std::optional<PixelRect> window_;
    std::optional<Color4B> background_;
    std::vector<NodeFrame> frames_;
    std::vector<EffectFrame> effects_;
    std::vector<Batch> batches_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<int> gridIndices_;  // emitSubdivided's, kept for its capacity
};

}  // namespace stage
