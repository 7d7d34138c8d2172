/*
 * Checks triangulation, sector cuts and half-plane clipping by comparing areas with values worked
 * out by hand. Summed area leaves the choice of triangles and their order free.
 */
#include <gtest/gtest.h>

#include "engine/render/ShapeGeometry.h"

using namespace engine;

TEST(ShapeGeometry, EarClippingCoversAConcavePolygonOfEitherWinding) {
    // An L shape of area 3.
    std::vector<glm::vec2> shape = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<int> indices;
        ShapeGeometry::Triangulate(shape, indices);
        // Six corners make four triangles, hence twelve indices.
        EXPECT_EQ(indices.size(), 12u);
        EXPECT_NEAR(ShapeGeometry::TriangleArea(shape, indices), 3.0f, 1e-5f);
        // The second pass sees the same outline wound the other way.
        std::reverse(shape.begin(), shape.end());
    }
}

TEST(ShapeGeometry, PartialFillsCoverTheirShareOfTheShape) {
    std::vector<glm::vec2> square;
    ShapeGeometry::Rectangle({0, 0}, {1, 1}, square);  // area 4
    struct Case {
        float start, sweep, area;
    };
    // A quarter turn covers one unit quadrant in either direction. A 45 degree sweep from the x
    // axis cuts a right triangle with legs of 1, area 0.5.
    for (const Case& c : {Case{90, -90, 1.0f}, Case{-90, 270, 3.0f}, Case{0, 45, 0.5f}, Case{0, 360, 4.0f}}) {
        std::vector<glm::vec2> sector;
        ShapeGeometry::Sector(square, {0, 0}, c.start, c.sweep, sector);
        std::vector<int> indices;
        ShapeGeometry::Fan(sector.size(), indices);
        EXPECT_NEAR(ShapeGeometry::TriangleArea(sector, indices), c.area, 1e-3f) << c.start << " " << c.sweep;
    }
    std::vector<glm::vec2> left;
    ShapeGeometry::ClipHalfPlane(square, {1, 0}, -0.5f, left);  // x <= -0.5
    EXPECT_NEAR(ShapeGeometry::Area(left), 1.0f, 1e-5f);

    std::vector<glm::vec2> disc;
    ShapeGeometry::Ellipse({0, 0}, {1, 1}, 96, disc);
    std::vector<glm::vec2> half;
    ShapeGeometry::Sector(disc, {0, 0}, 90, 180, half);
    std::vector<int> indices;
    ShapeGeometry::Fan(half.size(), indices);
    // Compared with the 96-sided polygon's own area, since that is slightly less than a true
    // circle's.
    EXPECT_NEAR(ShapeGeometry::TriangleArea(half, indices), ShapeGeometry::Area(disc) * 0.5f, 2e-3f);
}
