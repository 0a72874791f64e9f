#pragma once
// The numbers behind a bet picker's track, with no node in them: which amount a handle
// position selects, where the handle rests for an amount, and where a drag stops. The
// amounts run from the minimum to the maximum along an exponential curve whose middle lies
// at the fraction m of the range, m being the minimum-to-maximum ratio bounded into
// [ratioLow, ratioHigh], so small amounts get most of the track even for a huge maximum;
// a linear shape is there for counts (the number of seats).
//
// Each picker has its own axis: the track positions its handle runs over and its ratio
// bounds (PickerAxis). Positions are in track units, and the curve's parameter is
// position / highest, not the share of the way from lowest to highest.
//
// What a reader might not assume:
//   - The lowest position itself gives the curve at lowest / highest, which can lie above
//     the minimum; only a drag below it selects the minimum exactly. The highest position
//     and beyond select the maximum exactly, whatever the rounding of the curve.
//   - No position reaches an amount above the maximum: positionOf gives the lowest one.
//   - Amounts up to 2^64 - 1 go through the curve and the linear shape without overflow;
//     the linear shape works in single precision and is bounded into the range.
//   - With the maximum at or below the minimum every position gives the minimum.

namespace poker {

// One picker's track positions and curve bounds.
struct PickerAxis {
    float lowest;     // handle position of the lowest place
    float highest;    // handle position of the highest place; also the curve's divisor
    float ratioLow;   // bounds of the curve's middle ratio
    float ratioHigh;
};

// The vertical bet picker at the table and the horizontal one of the settings dialogs (whose
// upper ratio bound its picker changes with the maximum).
constexpr PickerAxis VERTICAL_PICKER_AXIS{120.0f, 495.0f, 0.00005f, 0.05f};
constexpr PickerAxis HORIZONTAL_PICKER_AXIS{15.0f, 395.0f, 0.05f, 0.1f};

class PickerScale {
public:
    enum class Shape { CURVE, LINEAR };

    // Where a drag came to rest and what it selected.
    struct Stop {
        float position;
        unsigned long long amount;
        bool operator==(const Stop&) const = default;
    };

    explicit PickerScale(const PickerAxis& axis) : axis_(axis) {}

    // A minimum above the maximum raises the maximum; a maximum below the minimum lowers
    // the minimum.
    void setMinimum(unsigned long long v);
    void setMaximum(unsigned long long v);
    void setRatioHigh(float high) { axis_.ratioHigh = high; }

    // The curve at x in [0, 1]: the minimum at 0 and below, the maximum at 1 and above.
    unsigned long long curve(float x) const;
    // minimum + (maximum - minimum) × x in single precision, truncated, inside the range.
    unsigned long long linear(float x) const;
    // The lowest position, in steps of 1 from `lowest`, whose curve amount reaches `v`;
    // `lowest` if none does.
    float positionOf(unsigned long long v) const;
    // The linear shape's position for `v`: v / maximum × highest (`lowest` for a zero
    // maximum), not bounded to the track.
    float linearPositionOf(unsigned long long v) const;
    // A drag to `position`: below the track the minimum at `lowest`, above it the maximum
    // at `highest`, between the shape's amount at position / highest.
    Stop stopAt(float position, Shape shape = Shape::CURVE) const;
    // `v` bounded into [minimum, maximum].
    unsigned long long bound(unsigned long long v) const;

    unsigned long long minimum() const { return min_; }
    unsigned long long maximum() const { return max_; }
    const PickerAxis& axis() const { return axis_; }

private:
    PickerAxis axis_;
    unsigned long long min_ = 0;
    unsigned long long max_ = 0;
};

}  // namespace poker
