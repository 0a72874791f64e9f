#pragma once
// The camera of an orbit-camera move, as a deformation of the node it is set on: the
// node's content box is turned in 3D about its centre and seen in perspective, so a card
// turned about the vertical axis narrows to an edge at 90 degrees and shows its content
// mirrored beyond.
//
// Conventions (ours):
//   - angleZ turns about the vertical axis through the centre: 0 faces the viewer, 90 is
//     edge-on, 180 shows the content mirrored left to right; positive angles take the
//     right edge away from the viewer.
//   - angleX tilts about the horizontal axis through the centre; positive angles take the
//     top edge away from the viewer.
//   - The eye looks at the centre from radius x the larger side of the content box (at
//     least one side's length away, so nothing can pass behind it). An empty box is seen
//     without perspective.
// A backend with real 3D may read the camera state instead of using apply().

#include "stage/base/Geometry.h"
#include "stage/scene/NodeEffect.h"

namespace stage {

class OrbitCameraEffect : public NodeEffect {
public:
    // The cut of each quad, fine enough that the perspective bends textures smoothly.
    static constexpr int kColumns = 8;
    static constexpr int kRows = 8;

    static OrbitCameraEffect* create();

    // Square on (turned by whole half turns about both axes) the camera shows the content
    // flat, at most mirrored, which one quad draws exactly: no cut then. A card keeps its
    // camera at the end of a flip, so this is most frames of a shown card.
    int columns() const override { return isSquareOn() ? 1 : kColumns; }
    int rows() const override { return isSquareOn() ? 1 : kRows; }
    void apply(Vec2& position, Color4B& color) const override;

    // Where `point` (in the node's space) appears through the camera.
    Vec2 project(Vec2 point) const;

    // Angles in degrees.
    void setCamera(float radius, float angleZ, float angleX);
    float getRadius() const { return radius_; }
    float getAngleZ() const { return angleZ_; }
    float getAngleX() const { return angleX_; }
    // True while the camera sees the back of the content (it appears mirrored).
    bool isShowingBack() const { return cosZ_ * cosX_ < 0.0f; }
    // True when no part of the content is nearer the eye than another (no perspective).
    bool isSquareOn() const { return sinZ_ == 0.0f && sinX_ == 0.0f; }

    // The box the camera looks at, in the node's space (origin 0, 0).
    void setContentSize(Size size);
    Size getContentSize() const { return size_; }

private:
    OrbitCameraEffect() = default;
    void refreshEyeDistance();

    float radius_ = 1.0f;
    float angleZ_ = 0.0f;
    float angleX_ = 0.0f;
    float cosZ_ = 1.0f, sinZ_ = 0.0f;
    float cosX_ = 1.0f, sinX_ = 0.0f;
    Size size_;
    float eyeDistance_ = 0.0f;  // 0: no perspective
};

}  // namespace stage
