/*
 * Turns one outline into the convex pieces Box2D accepts. SetPoints stores the points as given;
 * GetShapes does the work on each call: it shifts them by the offset, drops repeats, gives up on
 * outlines with almost no area and reverses clockwise ones. A convex outline then goes out whole
 * or as a fan, and a concave one goes through Triangulate. IsConvex and Triangulate rely on the
 * counter-clockwise order set up before them.
 */
#include "engine/physics2d/PolygonCollider2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr size_t kMaxPiecePoints = 8;  // Box2D's limit per convex polygon

float Cross(const glm::vec2& a, const glm::vec2& b) { return a.x * b.y - a.y * b.x; }

// Shoelace sum, positive for a counter-clockwise outline. The default square adds four crosses of
// 0.5 to get 2, so its area is 1.
float SignedArea(const std::vector<glm::vec2>& outline) {
    float twice = 0.0f;
    for (size_t i = 0; i < outline.size(); ++i) twice += Cross(outline[i], outline[(i + 1) % outline.size()]);
    return 0.5f * twice;
}

// Counter-clockwise outline: convex when no corner turns clockwise.
bool IsConvex(const std::vector<glm::vec2>& outline) {
    const size_t n = outline.size();
    for (size_t i = 0; i < n; ++i) {
        const glm::vec2& a = outline[i];
        const glm::vec2& b = outline[(i + 1) % n];
        const glm::vec2& c = outline[(i + 2) % n];
        // A cross of zero is a straight run, which still counts as convex.
        if (Cross(b - a, c - b) < 0.0f) return false;
    }
    return true;
}

// Needs a counter-clockwise triangle. Points on an edge count as inside, so an outline corner that
// touches a candidate ear blocks it.
bool InTriangle(const glm::vec2& p, const glm::vec2& a, const glm::vec2& b, const glm::vec2& c) {
    return Cross(b - a, p - a) >= 0.0f && Cross(c - b, p - b) >= 0.0f && Cross(a - c, p - c) >= 0.0f;
}

// Ear clipping of a counter-clockwise simple outline into triangles.
void Triangulate(std::vector<glm::vec2> outline, std::vector<std::vector<glm::vec2>>& pieces) {
    size_t guard = outline.size() * outline.size() + 8;
    while (outline.size() > 3 && guard-- > 0) {
        const size_t n = outline.size();
        bool clipped = false;
        for (size_t i = 0; i < n; ++i) {
            const glm::vec2& a = outline[(i + n - 1) % n];
            const glm::vec2& b = outline[i];
            const glm::vec2& c = outline[(i + 1) % n];
            if (Cross(b - a, c - b) <= 0.0f) continue;  // reflex or flat corner
            bool blocked = false;
            for (size_t j = 0; j < n && !blocked; ++j) {
                if (j == i || j == (i + n - 1) % n || j == (i + 1) % n) continue;
                blocked = InTriangle(outline[j], a, b, c);
            }
            if (blocked) continue;
            pieces.push_back({a, b, c});
            // a, b and c refer into the outline, so the triangle is copied out before the erase
            // shifts them.
            outline.erase(outline.begin() + long(i));
            clipped = true;
            break;
        }
        if (!clipped) break;  // not a simple outline: keep what was cut
    }
    if (outline.size() == 3 && SignedArea(outline) > 0.0f) pieces.push_back(outline);
}

}  // namespace

PolygonCollider2D::PolygonCollider2D() : points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}} {}

void PolygonCollider2D::SetPoints(std::vector<glm::vec2> points) {
    points_ = std::move(points);
    ShapeChanged();
}

void PolygonCollider2D::GetShapes(std::vector<ColliderShape2D>& out) const {
    std::vector<glm::vec2> outline;
    for (const glm::vec2& p : points_) {
        const glm::vec2 at = p + offset();
        // Compares with the last point kept, not the last one read, so a run of tiny steps
        // collapses until it has moved far enough.
        if (outline.empty() || glm::distance(outline.back(), at) > 1e-6f) outline.push_back(at);
    }
    while (outline.size() > 1 && glm::distance(outline.front(), outline.back()) <= 1e-6f) outline.pop_back();
    if (outline.size() < 3) return;
    const float area = SignedArea(outline);
    if (std::fabs(area) <= 1e-9f) return;
    if (area < 0.0f) std::reverse(outline.begin(), outline.end());

    std::vector<std::vector<glm::vec2>> pieces;
    if (IsConvex(outline)) {
        if (outline.size() <= kMaxPiecePoints) {
            pieces.push_back(outline);
        } else {
            // A fan of convex pieces sharing the first point.
            for (size_t start = 1; start + 1 < outline.size(); start += kMaxPiecePoints - 2) {
                // Each piece takes point 0 and up to seven more; advancing by 6 repeats one point,
                // so neighbours share an edge. Ten points give 0,1-7 and 0,7-9.
                std::vector<glm::vec2> piece{outline[0]};
                for (size_t i = start; i < outline.size() && piece.size() < kMaxPiecePoints; ++i)
                    piece.push_back(outline[i]);
                if (piece.size() >= 3) pieces.push_back(std::move(piece));
            }
        }
    } else {
        Triangulate(outline, pieces);
    }
    for (auto& piece : pieces) {
        ColliderShape2D shape;
        shape.kind = ColliderShape2D::Kind::Polygon;
        shape.points = std::move(piece);
        out.push_back(std::move(shape));
    }
}

}  // namespace engine
