#pragma once
// An axis-aligned rectangle: lower-left corner and size. Used for UI layout (canvas units) and
// for screen rectangles (pixels, origin bottom-left).

#include <algorithm>

#include <glm/glm.hpp>

namespace engine {

struct Rect {
    float x = 0.0f;       ///< left edge
    float y = 0.0f;       ///< bottom edge
    float width = 0.0f;
    float height = 0.0f;

    glm::vec2 min() const { return {x, y}; }
    glm::vec2 max() const { return {x + width, y + height}; }
    glm::vec2 size() const { return {width, height}; }
    glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(glm::vec2 point) const {
        return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
    }
    bool empty() const { return width <= 0.0f || height <= 0.0f; }

    static Rect FromMinMax(glm::vec2 lo, glm::vec2 hi) { return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}; }
    /// The overlap of two rectangles (empty, with zero size, when they do not meet).
    static Rect Intersect(const Rect& a, const Rect& b) {
        const glm::vec2 lo = glm::max(a.min(), b.min());
        const glm::vec2 hi = glm::min(a.max(), b.max());
        return FromMinMax(lo, glm::max(lo, hi));
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace engine
