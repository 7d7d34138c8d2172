#pragma once
// Outlines and triangles for the flat shapes that stand in for art: rectangles, rounded
// rectangles, ellipses, partial fills, and ear-clipped polygons. Plain 2D maths, no drawing.
// Outlines wind counter-clockwise.

#include <vector>

#include <glm/glm.hpp>

namespace engine {

class ShapeGeometry {
public:
    static void Rectangle(glm::vec2 center, glm::vec2 half, std::vector<glm::vec2>& out);
    /// `segments` per quarter turn of each corner.
    static void RoundedRectangle(glm::vec2 center, glm::vec2 half, float radius, int segments,
                                 std::vector<glm::vec2>& out);
    static void Ellipse(glm::vec2 center, glm::vec2 half, int segments, std::vector<glm::vec2>& out);

    /// Triangle indices for a simple polygon of either winding (ear clipping).
    static void Triangulate(const std::vector<glm::vec2>& polygon, std::vector<int>& indices);
    /// Triangle indices fanning from vertex 0 (convex or star-shaped about vertex 0).
    static void Fan(size_t count, std::vector<int>& indices);

    /// The part of a convex polygon where dot(point, normal) <= limit.
    static void ClipHalfPlane(const std::vector<glm::vec2>& polygon, glm::vec2 normal, float limit,
                              std::vector<glm::vec2>& out);
    /// A pie slice of a convex outline around `center`: from `startDegrees` (counter-clockwise
    /// from +x) sweeping `sweepDegrees` (negative: clockwise). out[0] is the centre; fan it.
    static void Sector(const std::vector<glm::vec2>& outline, glm::vec2 center, float startDegrees,
                       float sweepDegrees, std::vector<glm::vec2>& out);

    /// Signed area (positive counter-clockwise).
    static float Area(const std::vector<glm::vec2>& polygon);
    /// Total area of indexed triangles.
    static float TriangleArea(const std::vector<glm::vec2>& points, const std::vector<int>& indices);
};

}  // namespace engine
