#pragma once
// The surface of a 3D-waves effect on the node it is set on: a grid over the node whose
// vertices rise and fall as waves run across it diagonally. The height of a point is
//   amplitude * sin(phase + (x + y) * kSpatialFrequency)
// in the node's space. The flat renderer shows the height as a vertical offset (the
// surface seen slightly from below, ours); a backend with real 3D may read heightAt()
// instead.

#include "stage/base/Geometry.h"
#include "stage/scene/NodeEffect.h"

namespace stage {

// Cells of an effect grid across and up.
struct GridSize {
    int columns = 1;
    int rows = 1;
};

class Waves3DEffect : public NodeEffect {
public:
    // Radians of wave phase per design unit along x and along y.
    static constexpr float kSpatialFrequency = 0.01f;

    // Null when the grid has fewer than one cell either way.
    static Waves3DEffect* create(GridSize grid);

    int columns() const override { return grid_.columns; }
    int rows() const override { return grid_.rows; }
    void apply(Vec2& position, Color4B& color) const override;

    float heightAt(Vec2 point) const;

    // `phase` in radians, `amplitude` in design units.
    void setWave(float phase, float amplitude);
    float getPhase() const { return phase_; }
    float getAmplitude() const { return amplitude_; }
    GridSize getGridSize() const { return grid_; }

private:
    explicit Waves3DEffect(GridSize grid) : grid_(grid) {}

    GridSize grid_;
    float phase_ = 0.0f;
    float amplitude_ = 0.0f;
};

}  // namespace stage
