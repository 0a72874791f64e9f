#pragma once
// The draw pass's output for one frame. Node::visit walks the tree and each node draws
// its own content through this list in its own space; the list carries the world
// transform, the cascaded opacity and colour, clip rectangles and effects down the tree,
// turns everything into window-pixel triangles and merges consecutive triangles that
// share texture, blend function and clip into one batch.
//
// Given the window's size, it leaves out what cannot change a pixel: a quad wholly
// outside the window, and a quad wholly transparent under a blend that keeps the
// destination where the source alpha is 0 (a label at the start of its fade-in). An
// opaque untextured quad over the whole window before anything else is drawn becomes
// the frame's background colour (background()), which the backend clears the frame to:
// a clear is cheaper than a fill of every pixel, and a software GL stack need not build
// its fill program for a first frame that shows nothing else untextured.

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

    // Starts a frame; `designToWindow` maps design space onto window pixels. Without the
    // window's size nothing is left out and there is no background.
    void begin(const AffineTransform& designToWindow, Size windowPixels = Size());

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

    Batch& batchFor(TextureHandle texture, BlendFunc blend);
    Vertex finish(const MeshVertex& v) const;
    // Whether four finished corners can be left out (see the file comment).
    bool changesNothing(const Vertex* corners, BlendFunc blend) const;
    // Whether they fill the whole window with one opaque colour, before any batch.
    bool fillsWindow(TextureHandle texture, const Vertex* corners, BlendFunc blend) const;
    // Four finished corners (bottom-left, bottom-right, top-left, top-right), unless left out.
    void emitQuad(TextureHandle texture, const Vertex corners[4], BlendFunc blend);
    void emitSubdivided(TextureHandle texture, BlendFunc blend, const MeshVertex corners[4], int columns, int rows);

    AffineTransform designToWindow_;
    Size window_;
    std::optional<Color4B> background_;
    std::vector<NodeFrame> frames_;
    std::vector<EffectFrame> effects_;
    std::vector<Batch> batches_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace stage
