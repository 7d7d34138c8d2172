/*
 * Turns polygons and text, given in pixels from the bottom-left, into SDL calls that count y
 * downwards. The renderer's kind, read once at construction, decides whether polygons collect as
 * pixel rows or as vertices and indices. Whatever would disturb the order or state of a pending
 * batch (a clear, a text, a clip change, another row colour or blend mode) goes through Flush
 * first, so shapes land in the order they were drawn. Begin comes before any drawing because it
 * sets the height used to flip y. It also drops whatever is still batched, so a frame has to end
 * with Flush.
 */
#include "engine/render/Painter.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

namespace engine {

namespace {
Uint8 Channel(float value) { return Uint8(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }
SDL_Color ToSdl(glm::vec4 color) { return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)}; }
bool SameColor(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
constexpr size_t kBatchVertices = 16384;
// Tested before a shape's rows are added, so a batch can run past this by the rows of one call.
constexpr size_t kBatchRows = 8192;
}  // namespace

Painter::Painter(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info;
    // If the query fails, the flag is false and polygons take the SDL_RenderGeometry path.
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

Painter::~Painter() = default;

void Painter::Begin(int width, int height) {
    width_ = width;
    height_ = height;
    triangles_ = 0;
    vertices_.clear();
    indices_.clear();
    rows_.clear();
    // Makes the SetClip below run in full; with the flag false it would return early and keep the
    // clip rectangle of the previous frame's size.
    clipping_ = true;
    SetClip(nullptr);
}

void Painter::Clear(glm::vec4 color) {
    Flush();
    const SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderClear(renderer_);
}

void Painter::UseColor(const SDL_Color& color) {
    // Pending rows carry no colour of their own and are filled with rowColor_, so they must go out
    // before it changes.
    if (!SameColor(color, rowColor_) || rows_.size() > kBatchRows) Flush();
    rowColor_ = color;
}

void Painter::AddRows(const glm::vec2* points, size_t count) {
    // Pixel (x, row) is covered when its centre lies inside: rows and columns are half-open at
    // the far edge, so polygons sharing an edge cover each pixel once. Each edge writes the rows
    // it crosses; a convex polygon has one left and one right crossing per row.
    float top = points[0].y, bottom = points[0].y;
    for (size_t i = 1; i < count; ++i) top = std::min(top, points[i].y), bottom = std::max(bottom, points[i].y);
    // Rounding picks rows by their centre: a span from y 1.0 to 3.0 gives rows 1 and 2, whose
    // centres are 1.5 and 2.5. Rows have to be cut to the clip here too, which also bounds the
    // work for huge shapes.
    const int firstRow = std::max(clip_.y, int(std::ceil(top - 0.5f)));
    const int endRow = std::min(clip_.y + clip_.h, int(std::ceil(bottom - 0.5f)));
    if (endRow <= firstRow) return;
    const size_t rows = size_t(endRow - firstRow);
    // Start values that any real crossing replaces. A closed outline crosses every row between its
    // top and bottom, in either winding.
    left_.assign(rows, 1e30f);
    right_.assign(rows, -1e30f);
    for (size_t i = 0; i < count; ++i) {
        glm::vec2 a = points[i], b = points[(i + 1) % count];
        // A level edge crosses no row centre, and its slope would divide by zero.
        if (a.y == b.y) continue;
        if (a.y > b.y) std::swap(a, b);
        // Rows whose centre y + 0.5 lies in [a.y, b.y).
        const int from = std::max(firstRow, int(std::ceil(a.y - 0.5f)));
        const int to = std::min(endRow, int(std::ceil(b.y - 0.5f)));
        const float slope = (b.x - a.x) / (b.y - a.y);
        for (int row = from; row < to; ++row) {
            const float x = a.x + (float(row) + 0.5f - a.y) * slope;
            const size_t at = size_t(row - firstRow);
            left_[at] = std::min(left_[at], x);
            right_[at] = std::max(right_[at], x);
        }
    }
    for (size_t at = 0; at < rows; ++at) {
        const int x0 = std::max(clip_.x, int(std::ceil(left_[at] - 0.5f)));
        const int x1 = std::min(clip_.x + clip_.w, int(std::ceil(right_[at] - 0.5f)));
        if (x1 > x0) rows_.push_back({x0, firstRow + int(at), x1 - x0, 1});
    }
}

void Painter::Convex(const std::vector<glm::vec2>& points, glm::vec4 color) {
    if (clippedAway_ || points.size() < 3 || color.a <= 0.0f) return;
    if (!software_) {
        indices_scratch_.clear();
        // A fan around point 0: five points give (0,1,2), (0,2,3) and (0,3,4). This covers the
        // shape exactly only if it is convex.
        for (size_t i = 1; i + 1 < points.size(); ++i)
            indices_scratch_.insert(indices_scratch_.end(), {0, int(i), int(i + 1)});
        Triangles(points, indices_scratch_, color);
        return;
    }
    UseColor(ToSdl(color));
    flipped_.clear();
    for (const glm::vec2& p : points) flipped_.emplace_back(p.x, float(height_) - p.y);
    AddRows(flipped_.data(), flipped_.size());
    ++triangles_;
}

void Painter::Triangles(const std::vector<glm::vec2>& points, const std::vector<int>& indices, glm::vec4 color) {
    if (clippedAway_ || points.empty() || indices.empty() || color.a <= 0.0f) return;
    const SDL_Color c = ToSdl(color);
    if (software_) {
        UseColor(c);
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            const glm::vec2 triangle[3] = {
                {points[size_t(indices[i])].x, float(height_) - points[size_t(indices[i])].y},
                {points[size_t(indices[i + 1])].x, float(height_) - points[size_t(indices[i + 1])].y},
                {points[size_t(indices[i + 2])].x, float(height_) - points[size_t(indices[i + 2])].y}};
            AddRows(triangle, 3);
        }
        triangles_ += indices.size() / 3;
        return;
    }
    // Opaque triangles draw without blending, translucent ones in a batch of their own.
    const bool opaque = c.a == 255;
    // A colour change needs no flush here, since each vertex holds its own; only the blend mode is
    // shared by the batch.
    if (opaque != batchOpaque_ || vertices_.size() + points.size() > kBatchVertices) Flush();
    batchOpaque_ = opaque;
    const int base = int(vertices_.size());
    const float h = float(height_);
    for (const glm::vec2& point : points) {
        SDL_Vertex vertex;
        vertex.position = {point.x, h - point.y};
        vertex.color = c;
        vertex.tex_coord = {0.0f, 0.0f};
        vertices_.push_back(vertex);
    }
    // Indices count from the caller's first point, so they shift by the vertices already batched:
    // with 4 there, index 2 becomes 6.
    for (const int index : indices) indices_.push_back(base + index);
    triangles_ += indices.size() / 3;
}

void Painter::Flush() {
    if (!rows_.empty()) {
        SDL_SetRenderDrawBlendMode(renderer_, rowColor_.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, rowColor_.r, rowColor_.g, rowColor_.b, rowColor_.a);
        SDL_RenderFillRects(renderer_, rows_.data(), int(rows_.size()));
        rows_.clear();
    }
    if (!indices_.empty()) {
        SDL_SetRenderDrawBlendMode(renderer_, batchOpaque_ ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), int(vertices_.size()), indices_.data(),
                           int(indices_.size()));
        vertices_.clear();
        indices_.clear();
    }
}

void Painter::Text(const TextCache::Entry& text, glm::vec2 anchor, float scale, float degrees, glm::vec2 align,
                   glm::vec4 color) {
    if (clippedAway_ || color.a <= 0.0f || scale <= 0.0f) return;
    // Text is copied to the target at once, so polygons drawn earlier must go out first or they
    // would cover it.
    Flush();
    const float w = float(text.width) * scale, h = float(text.height) * scale;
    // The anchor's offset inside the scaled block: align (0.5, 0.5) on 200 by 40 pixels gives
    // (100, 20). SDL takes the rotation centre relative to the target, so the same point serves
    // for both placing and turning.
    const SDL_FPoint pivot{align.x * w, align.y * h};
    const SDL_FRect target{anchor.x - pivot.x, float(height_) - anchor.y - pivot.y, w, h};
    const SDL_Color c = ToSdl(color);
    SDL_SetTextureColorMod(text.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(text.texture, c.a);
    // Turns under a twentieth of a degree use the plain copy. Otherwise the angle is negated,
    // because SDL turns clockwise for positive degrees.
    if (std::fabs(degrees) < 0.05f)
        SDL_RenderCopyF(renderer_, text.texture, nullptr, &target);
    else
        SDL_RenderCopyExF(renderer_, text.texture, nullptr, &target, -degrees, &pivot, SDL_FLIP_NONE);
}

void Painter::SetClip(const Rect* clip) {
    // Repeated requests for no clip cost nothing and leave the batch growing.
    if (!clip && !clipping_) return;
    Flush();
    clipping_ = clip != nullptr;
    if (!clip) {
        clippedAway_ = false;
        clip_ = {0, 0, width_, height_};
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // Edges round outwards, so partly covered pixels stay visible: x 10.4 with width 5.2 keeps
    // columns 10 to 15. The flip swaps the vertical edges: at height 600, y 100 and height 50 give
    // top 450 and bottom 500.
    const int x0 = std::max(0, int(std::floor(clip->x)));
    const int x1 = std::min(width_, int(std::ceil(clip->x + clip->width)));
    const int top = std::max(0, int(std::floor(float(height_) - (clip->y + clip->height))));
    const int bottom = std::min(height_, int(std::ceil(float(height_) - clip->y)));
    clippedAway_ = x1 <= x0 || bottom <= top;
    // An empty clip leaves clip_ and SDL's rectangle as they were; the polygon and text calls test
    // clippedAway_ and return before using them.
    if (clippedAway_) return;
    clip_ = {x0, top, x1 - x0, bottom - top};
    SDL_RenderSetClipRect(renderer_, &clip_);
}

}  // namespace engine
