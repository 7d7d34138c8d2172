#pragma once
// Low-level drawing into an SDL renderer in screen pixels with the origin at the bottom-left:
// filled polygons, tinted text textures, and a clip rectangle. On a GPU renderer polygons go out
// as batched SDL_RenderGeometry triangles; on SDL's software renderer they are cut into pixel
// rows here and sent as filled rectangles, which is many times faster there (its triangle
// filler walks each triangle's whole bounding box and blends through a scratch surface).

#include <vector>

#include <glm/glm.hpp>

#include <SDL_rect.h>
#include <SDL_pixels.h>
#include <SDL_render.h>

#include "engine/render/TextCache.h"
#include "engine/ui/Rect.h"


namespace engine {

class Painter {
public:
    explicit Painter(SDL_Renderer* renderer);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    /// Starts a frame on a target of this size (pixels).
    void Begin(int width, int height);
    /// Fills the whole target, clip ignored.
    void Clear(glm::vec4 color);
    /// A convex polygon of one colour; points in screen pixels.
    void Convex(const std::vector<glm::vec2>& points, glm::vec4 color);
    /// Indexed triangles of one colour; points in screen pixels.
    void Triangles(const std::vector<glm::vec2>& points, const std::vector<int>& indices, glm::vec4 color);
    /// Draws a text texture: `anchor` in screen pixels, the block placed so that the anchor
    /// sits at fraction `align` of it (x from the left, y from the top), scaled and turned
    /// counter-clockwise by `degrees` about the anchor.
    void Text(const TextCache::Entry& text, glm::vec2 anchor, float scale, float degrees, glm::vec2 align,
              glm::vec4 color);
    /// Clip to a screen rectangle, or no clip for nullptr.
    void SetClip(const Rect* clip);
    /// True while the clip rectangle is empty: nothing would show.
    bool clippedAway() const { return clippedAway_; }
    /// Sends batched triangles to SDL.
    void Flush();

    int width() const { return width_; }
    int height() const { return height_; }
    /// Polygons and triangles drawn this frame (for benchmarks).
    size_t triangleCount() const { return triangles_; }

private:
    /// Adds the pixel rows of a convex polygon given in SDL coordinates (y down).
    void AddRows(const glm::vec2* points, size_t count);
    void UseColor(const SDL_Color& color);
    bool software_ = false;
    SDL_Rect clip_{0, 0, 0, 0};
    SDL_Color rowColor_{0, 0, 0, 0};
    std::vector<SDL_Rect> rows_;
    std::vector<glm::vec2> flipped_;
    std::vector<int> indices_scratch_;
    std::vector<float> left_, right_;
    SDL_Renderer* renderer_;
    int width_ = 0, height_ = 0;
    bool clipping_ = false;
    bool batchOpaque_ = true;
    bool clippedAway_ = false;
    size_t triangles_ = 0;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
