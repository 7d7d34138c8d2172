/*
 * Builds point lists for flat shapes and turns them into index triples. The outline methods append
 * to `out` without clearing it; Fan then serves shapes that vertex 0 sees whole, and Triangulate
 * other simple polygons. ClipHalfPlane and Sector cut convex outlines down to a part. The winding
 * and inside tests rest on the sign of Cross, positive for a counter-clockwise turn, and nothing
 * is kept between calls.
 */
#include "engine/render/ShapeGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979f;

float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

// Needs a, b, c counter-clockwise. Points on an edge count as inside, so a vertex that touches a
// candidate ear blocks it.
bool InTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    const float d1 = Cross(b - a, p - a), d2 = Cross(c - b, p - b), d3 = Cross(a - c, p - c);
    return d1 >= 0.0f && d2 >= 0.0f && d3 >= 0.0f;
}
}  // namespace

void ShapeGeometry::Rectangle(glm::vec2 center, glm::vec2 half, std::vector<glm::vec2>& out) {
    out.push_back(center + glm::vec2(-half.x, -half.y));
    out.push_back(center + glm::vec2(half.x, -half.y));
    out.push_back(center + glm::vec2(half.x, half.y));
    out.push_back(center + glm::vec2(-half.x, half.y));
}

// Four quarter arcs, counter-clockwise from the bottom right corner; the straight sides are the
// gaps between one arc's last point and the next one's first. This gives 4 * (segments + 1)
// points. The radius is held to the shorter half side: half (2, 1) with radius 3 uses 1.
void ShapeGeometry::RoundedRectangle(glm::vec2 center, glm::vec2 half, float radius, int segments,
                                     std::vector<glm::vec2>& out) {
    const glm::vec2 size = glm::abs(half);
    radius = std::clamp(radius, 0.0f, std::min(size.x, size.y));
    if (radius <= 0.0f || segments < 1) {
        Rectangle(center, half, out);
        return;
    }
    const glm::vec2 inner = size - glm::vec2(radius);
    const glm::vec2 corners[4] = {{inner.x, -inner.y}, {inner.x, inner.y}, {-inner.x, inner.y}, {-inner.x, -inner.y}};
    for (int corner = 0; corner < 4; ++corner) {
        const float start = -0.5f * kPi + 0.5f * kPi * float(corner);
        for (int i = 0; i <= segments; ++i) {
            const float angle = start + 0.5f * kPi * float(i) / float(segments);
            out.push_back(center + corners[corner] + radius * glm::vec2(std::cos(angle), std::sin(angle)));
        }
    }
}

void ShapeGeometry::Ellipse(glm::vec2 center, glm::vec2 half, int segments, std::vector<glm::vec2>& out) {
    segments = std::max(segments, 3);
    for (int i = 0; i < segments; ++i) {
        const float angle = 2.0f * kPi * float(i) / float(segments);
        out.push_back(center + half * glm::vec2(std::cos(angle), std::sin(angle)));
    }
}

// Five vertices give (0,1,2), (0,2,3), (0,3,4). Writing i + 1 < count keeps a count of 0 from
// wrapping round.
void ShapeGeometry::Fan(size_t count, std::vector<int>& indices) {
    for (size_t i = 1; i + 1 < count; ++i) {
        indices.push_back(0);
        indices.push_back(int(i));
        indices.push_back(int(i + 1));
    }
}

// Cuts off one ear at a time: a convex corner whose triangle holds no other remaining vertex. A
// clockwise polygon is walked backwards, so the tests see it counter-clockwise either way. Three
// or more corners, n of them, give n - 2 triangles; fewer give none.
void ShapeGeometry::Triangulate(const std::vector<glm::vec2>& polygon, std::vector<int>& indices) {
    const int count = int(polygon.size());
    if (count < 3) return;
    std::vector<int> remaining(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) remaining[size_t(i)] = i;
    if (Area(polygon) < 0.0f) std::reverse(remaining.begin(), remaining.end());
    int guard = 0;
    while (remaining.size() > 3 && guard < count * count) {
        ++guard;
        const size_t n = remaining.size();
        bool clipped = false;
        for (size_t i = 0; i < n; ++i) {
            const int ia = remaining[(i + n - 1) % n], ib = remaining[i], ic = remaining[(i + 1) % n];
            const glm::vec2 a = polygon[size_t(ia)], b = polygon[size_t(ib)], c = polygon[size_t(ic)];
            if (Cross(b - a, c - b) <= 0.0f) continue;  // reflex or flat
            bool empty = true;
            for (const int other : remaining) {
                if (other == ia || other == ib || other == ic) continue;
                if (InTriangle(polygon[size_t(other)], a, b, c)) {
                    empty = false;
                    break;
                }
            }
            if (!empty) continue;
            indices.insert(indices.end(), {ia, ib, ic});
            remaining.erase(remaining.begin() + long(i));
            clipped = true;
            break;
        }
        if (!clipped) break;  // degenerate input: fan the rest
    }
    std::vector<int> rest = remaining;
    for (size_t i = 1; i + 1 < rest.size(); ++i) indices.insert(indices.end(), {rest[0], rest[i], rest[i + 1]});
}

void ShapeGeometry::ClipHalfPlane(const std::vector<glm::vec2>& polygon, glm::vec2 normal, float limit,
                                  std::vector<glm::vec2>& out) {
    const size_t n = polygon.size();
    for (size_t i = 0; i < n; ++i) {
        const glm::vec2 a = polygon[i], b = polygon[(i + 1) % n];
        // Signed distances, scaled by the normal's length. With da = -1 and db = 3 the crossing
        // lies -1 / -4 = 0.25 of the way from a to b. A point right on the line is kept by the
        // first test, and the strict second one adds no duplicate.
        const float da = glm::dot(a, normal) - limit, db = glm::dot(b, normal) - limit;
        if (da <= 0.0f) out.push_back(a);
        if ((da < 0.0f && db > 0.0f) || (da > 0.0f && db < 0.0f)) out.push_back(a + (b - a) * (da / (da - db)));
    }
}

// `out` has to come in empty: the centre is meant to be out[0], and the reversal at the end starts
// from index 1.
void ShapeGeometry::Sector(const std::vector<glm::vec2>& outline, glm::vec2 center, float startDegrees,
                           float sweepDegrees, std::vector<glm::vec2>& out) {
    const float sweep = std::clamp(std::fabs(sweepDegrees), 0.0f, 360.0f);
    const float direction = sweepDegrees < 0.0f ? -1.0f : 1.0f;
    if (sweep <= 0.0f || outline.size() < 3) return;
    // Angles along the sweep, measured from the start: regular steps plus the outline's corners.
    std::vector<float> steps;
    const int regular = std::max(2, int(std::ceil(sweep / 5.625f)));
    for (int i = 0; i <= regular; ++i) steps.push_back(sweep * float(i) / float(regular));
    for (const glm::vec2& vertex : outline) {
        // A corner inside the sweep needs its own ray, or the slice would cut it off. From start
        // 90 going clockwise, a corner at 45 degrees lies (45 - 90) * -1 = 45 along; one at 135
        // gives -45, wrapped to 315.
        const glm::vec2 d = vertex - center;
        float along = (std::atan2(d.y, d.x) * 180.0f / kPi - startDegrees) * direction;
        along = std::fmod(along, 360.0f);
        if (along < 0.0f) along += 360.0f;
        if (along < sweep) steps.push_back(along);
    }
    std::sort(steps.begin(), steps.end());
    out.push_back(center);
    const size_t n = outline.size();
    float previous = -1.0f;
    for (const float along : steps) {
        if (along - previous < 1e-4f) continue;
        previous = along;
        const float angle = (startDegrees + direction * along) * kPi / 180.0f;
        const glm::vec2 ray(std::cos(angle), std::sin(angle));
        // Nearest crossing of the ray with the outline.
        float best = 0.0f;
        for (size_t i = 0; i < n; ++i) {
            const glm::vec2 a = outline[i] - center, b = outline[(i + 1) % n] - center;
            const glm::vec2 edge = b - a;
            // Solves ray * t = a + edge * u. The ray (1, 0) and an edge from (2, -1) to (2, 1)
            // give t = 2, u = 0.5. The slack on u keeps a ray aimed at a corner from slipping
            // between two edges. The largest t is kept; with no crossing the point falls on the
            // centre.
            const float denom = Cross(ray, edge);
            if (std::fabs(denom) < 1e-12f) continue;
            const float t = Cross(a, edge) / denom;
            const float u = Cross(a, ray) / denom;
            if (t >= 0.0f && u >= -1e-5f && u <= 1.0f + 1e-5f && t > best) best = t;
        }
        out.push_back(center + ray * best);
    }
    // Clockwise steps are turned round so that the slice winds counter-clockwise like the other
    // outlines.
    if (direction < 0.0f) std::reverse(out.begin() + 1, out.end());
}

// Shoelace sum; its sign gives the winding, which Triangulate relies on.
float ShapeGeometry::Area(const std::vector<glm::vec2>& polygon) {
    float twice = 0.0f;
    for (size_t i = 0, n = polygon.size(); i < n; ++i) twice += Cross(polygon[i], polygon[(i + 1) % n]);
    return twice * 0.5f;
}

float ShapeGeometry::TriangleArea(const std::vector<glm::vec2>& points, const std::vector<int>& indices) {
    float total = 0.0f;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const glm::vec2 a = points[size_t(indices[i])], b = points[size_t(indices[i + 1])], c = points[size_t(indices[i + 2])];
        total += std::fabs(Cross(b - a, c - a)) * 0.5f;
    }
    return total;
}

}  // namespace engine
