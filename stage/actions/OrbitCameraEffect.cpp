/*
 * Turns points of a content box in 3D about its centre and flattens them back to 2D. The setters
 * cache sines, cosines and eye distance, so project and apply need only arithmetic. Until a
 * non-empty size is set, the view has no perspective.
 */
#include "stage/actions/OrbitCameraEffect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "stage/base/RedrawFlag.h"
#include "stage/base/Ref.h"

namespace stage {

namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.0f;

// Exact at the quarter turns, so an edge-on card is exactly a line and a turned card
// exactly mirrored.
void cosSinDegrees(float degrees, float& c, float& s) {
    const float turn = std::fmod(degrees, 360.0f);
    const float quarter = turn / 90.0f;
    // isSquareOn compares the sines with 0 exactly, which std::sin of a rounded pi would miss at
    // 180 degrees.
    if (quarter == std::floor(quarter)) {
        static constexpr float kCos[4] = {1.0f, 0.0f, -1.0f, 0.0f};
        static constexpr float kSin[4] = {0.0f, 1.0f, 0.0f, -1.0f};
        // fmod keeps the sign, so the index is wrapped into 0..3: -90 gives quarter -1, then q =
        // 3, cosine 0 and sine -1.
        const int q = (static_cast<int>(quarter) % 4 + 4) % 4;
        c = kCos[q];
        s = kSin[q];
        return;
    }
    c = std::cos(turn * kRadiansPerDegree);
    s = std::sin(turn * kRadiansPerDegree);
}

}  // namespace

OrbitCameraEffect* OrbitCameraEffect::create() { return adopt(new OrbitCameraEffect()).autorelease(); }

void OrbitCameraEffect::setCamera(float radius, float angleZ, float angleX) {
    // Compared before the fields are overwritten, so repeating the same camera raises no redraw.
    if (radius != radius_ || angleZ != angleZ_ || angleX != angleX_) RedrawFlag::raise();
    radius_ = radius;
    angleZ_ = angleZ;
    angleX_ = angleX;
    cosSinDegrees(angleZ, cosZ_, sinZ_);
    cosSinDegrees(angleX, cosX_, sinX_);
    refreshEyeDistance();
}

void OrbitCameraEffect::setContentSize(Size size) {
    if (size != size_) RedrawFlag::raise();
    size_ = size;
    refreshEyeDistance();
}

void OrbitCameraEffect::refreshEyeDistance() {
    const float extent = std::max(size_.width, size_.height);
    // Radius 0.5 with a 200 x 300 box gives 300. Corners lie at most about 0.71 of the larger side
    // from the centre, so project's divisor stays positive inside the box.
    eyeDistance_ = extent > 0.0f ? std::max(radius_, 1.0f) * extent : 0.0f;
}

Vec2 OrbitCameraEffect::project(Vec2 point) const {
    const float cx = size_.width * 0.5f, cy = size_.height * 0.5f;
    const float px = point.x - cx, py = point.y - cy;
    // Turn about the vertical axis, then tilt about the horizontal one; z points at the eye.
    const float x1 = px * cosZ_;
    const float z1 = -px * sinZ_;
    const float y2 = py * cosX_ + z1 * sinX_;
    const float z2 = z1 * cosX_ - py * sinX_;
    // With eye distance 100, a point at z2 = 50 doubles its offset from the centre; at -50 it
    // shrinks to two thirds.
    const float scale = eyeDistance_ > 0.0f ? eyeDistance_ / (eyeDistance_ - z2) : 1.0f;
    return {cx + x1 * scale, cy + y2 * scale};
}

void OrbitCameraEffect::apply(Vec2& position, Color4B&) const { position = project(position); }

}  // namespace stage
