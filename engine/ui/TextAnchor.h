#pragma once
// Where a text block sits against its anchor point or rectangle.

namespace engine {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

/// Horizontal fraction of the block left of the anchor point: 0 left, 0.5 centre, 1 right.
inline float TextAnchorX(TextAnchor anchor) { return float(int(anchor) % 3) * 0.5f; }
/// Vertical fraction of the block above the anchor point: 0 upper, 0.5 middle, 1 lower.
inline float TextAnchorY(TextAnchor anchor) { return float(int(anchor) / 3) * 0.5f; }

}  // namespace engine
