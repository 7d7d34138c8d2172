/*
 * Draws one frame of a world as flat-coloured polygons and text through painter_. Draw first
 * gathers animator poses, world masks and a sorted item list, then runs each camera pass over that
 * list, and last draws the screen-space canvases on top. An item typically gets its posed model
 * matrix, sets the clip, measures its size in pixels to choose detail, builds an outline in local
 * units, projects it and fills it. The buffers local_, screen_, indices_ and clipped_ are shared
 * scratch space that the next shape overwrites, so nothing may hold on to their contents.
 */
#include "engine/render/FrameDrawer.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/render/Painter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShapeGeometry.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/TextCache.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EnabledList.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
// The tag is what tells DrawCamera which type to cast an Item's component to, so CollectItems must
// pair each kind with its own class.
enum Kind { kShape, kText, kParticles, kCanvas };
constexpr float kRadToDeg = 57.29577951308232f;

template <class T>
const std::vector<T*>& ListOf(const World& world) {
    // EnabledList may have no list for a world; the shared empty vector lets callers loop without
    // a null test.
    static const std::vector<T*> none;
    const auto* list = EnabledList<T>::Of(world);
    return list ? *list : none;
}

// The range test comes before the shift because shifting a 32-bit value by 32 or more, or by a
// negative count, is undefined.
bool LayerDrawn(uint32_t mask, int layer) { return layer >= 0 && layer < 32 && (mask & (1u << unsigned(layer))); }
}  // namespace

// ---------------------------------------------------------------- projection

bool FrameDrawer::View::Project(const glm::mat4& model, const std::vector<glm::vec2>& local,
                                std::vector<glm::vec2>& out) const {
    out.clear();
    // In screen space the model matrix already yields pixels, so z is dropped and neither lens nor
    // clip distances apply.
    if (screenSpace) {
        for (const glm::vec2& p : local) {
            const glm::vec4 w = model * glm::vec4(p, 0.0f, 1.0f);
            out.emplace_back(w.x, w.y);
        }
        return true;
    }
    const glm::mat4 toCamera = worldToCamera * model;
    for (const glm::vec2& p : local) {
        const glm::vec3 c = glm::vec3(toCamera * glm::vec4(p, 0.0f, 1.0f));
        // One point outside the near and far planes rejects the whole outline; nothing is cut at
        // the planes. On false, out holds just the points handled so far, so callers must test the
        // result before reading it.
        if (c.z < lens.nearClip || c.z > lens.farClip) return false;
        out.emplace_back(glm::vec2(lens.Project(c)));
    }
    return true;
}

bool FrameDrawer::View::ProjectPoint(const glm::vec3& world, glm::vec3* screen) const {
    if (screenSpace) {
        *screen = glm::vec3(world.x, world.y, 1.0f);
        return true;
    }
    const glm::vec3 c = glm::vec3(worldToCamera * glm::vec4(world, 1.0f));
    if (c.z < lens.nearClip || c.z > lens.farClip) return false;
    *screen = lens.Project(c);
    return true;
}

// Measures how many pixels one local unit covers, by projecting a point and its neighbour one unit
// up the local y axis. With a lens of 108 pixels per unit and a model scaled by 2 the answer is
// 216. It returns 0 when either point is outside the clip distances, which callers treat as too
// small to draw. Stretching along x alone does not show in the result.
float FrameDrawer::PixelScale(const glm::mat4& model, glm::vec2 at, const View& view) const {
    glm::vec3 a, b;
    if (!view.ProjectPoint(glm::vec3(model * glm::vec4(at, 0.0f, 1.0f)), &a)) return 0.0f;
    if (!view.ProjectPoint(glm::vec3(model * glm::vec4(at + glm::vec2(0.0f, 1.0f), 0.0f, 1.0f)), &b)) return 0.0f;
    return glm::length(glm::vec2(b) - glm::vec2(a));
}

// Compares the bounding box with the painter's area, so a slanted shape whose box overlaps the
// screen is kept even if the shape itself misses it. An empty list leaves hi far below zero and
// counts as off screen.
bool FrameDrawer::OffScreen(const std::vector<glm::vec2>& screen) const {
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (const glm::vec2& p : screen) lo = glm::min(lo, p), hi = glm::max(hi, p);
    return hi.x < 0.0f || hi.y < 0.0f || lo.x > float(painter_.width()) || lo.y > float(painter_.height());
}

// Callers pass convex as a promise about the outline. Without it the points are triangulated after
// projection, which handles outlines with dents at a higher cost.
void FrameDrawer::Fill(const std::vector<glm::vec2>& screen, bool convex, glm::vec4 color) {
    if (screen.size() < 3 || OffScreen(screen)) return;
    if (convex) {
        painter_.Convex(screen, color);
        return;
    }
    indices_.clear();
    ShapeGeometry::Triangulate(screen, indices_);
    painter_.Triangles(screen, indices_, color);
}

// ---------------------------------------------------------------- frame

void FrameDrawer::Draw(World& world) {
    // Both collections must run before any drawing: the passes and canvases below read poses_,
    // worldMasks_ and items_, which hold plain pointers gathered for this frame.
    CollectPoses(world);
    CollectItems(world);

    const std::vector<Camera::Pass> passes = Camera::DrawOrder(world);
    const Camera* first = passes.empty() ? nullptr : passes.front().camera;
    // The first camera's own clear makes the black one redundant. With no camera, or a first
    // camera set to DepthOnly or Nothing, the black clear is what removes the previous image.
    const bool firstClears = first && (first->clearFlags == Camera::SolidColor || first->clearFlags == Camera::Skybox);
    if (!firstClears) painter_.Clear({0.0f, 0.0f, 0.0f, 1.0f});
    for (const Camera::Pass& pass : passes) {
        // Stacked overlays skip the clear, otherwise they would erase the base they draw over. A
        // later base with SolidColor or Skybox does cover what earlier bases drew.
        if (pass.base && (pass.camera->clearFlags == Camera::SolidColor || pass.camera->clearFlags == Camera::Skybox))
            painter_.Clear(pass.camera->backgroundColor);
        DrawCamera(*pass.camera);
    }

    std::vector<Canvas*> canvases;
    for (Canvas* canvas : ListOf<Canvas>(world))
        if (!canvas->IsDestroyed() && canvas->effectiveRenderMode() == Canvas::ScreenSpace) canvases.push_back(canvas);
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder
                                                  : a->creationOrder() < b->creationOrder();
    });
    const View screenView;
    // Screen-space canvases are drawn once, after the cameras, and no culling mask applies to
    // them.
    for (Canvas* canvas : canvases) DrawCanvas(*canvas, screenView);
    painter_.SetClip(nullptr);
    painter_.Flush();
    text_.EndFrame();
}

void FrameDrawer::CollectPoses(World& world) {
    poses_.clear();
    worldMasks_.clear();
    for (const Animator* animator : ListOf<Animator>(world)) {
        if (animator->IsDestroyed()) continue;
        const glm::mat4 pose = animator->GetPoseMatrix();
        const glm::vec4 tint = animator->GetPoseTint();
        // Leaving out idle animators keeps poses_ empty in the common case, which lets PosedModel
        // return early.
        if (pose == glm::mat4(1.0f) && tint == glm::vec4(1.0f)) continue;
        const glm::mat4 model = animator->transform().localToWorldMatrix();
        Pose entry;
        entry.tint = tint;
        // Rewrites the local pose P as a world-space change, M * P * inverse(M). Put in front of a
        // descendant's matrix M * C it gives M * P * C, so the whole subtree moves about the
        // animator's origin. A matrix flattened by a zero scale has no inverse, so for such an
        // object just the tint is recorded.
        if (std::fabs(glm::determinant(model)) > 1e-12f) entry.delta = model * pose * glm::inverse(model);
        poses_[&animator->gameObject()] = entry;
    }
    // Masks on a RectTransform are left out because VisitUI applies them while walking the canvas.
    for (const Mask* mask : ListOf<Mask>(world))
        if (!mask->IsDestroyed() && !dynamic_cast<const RectTransform*>(&mask->transform()))
            worldMasks_[&mask->gameObject()] = mask;
}

// All four kinds share one list so that sortingOrder can interleave shapes, text, particles and
// world-space canvases. The list is built once per frame and filtered by layer for each camera.
void FrameDrawer::CollectItems(World& world) {
    items_.clear();
    for (ShapeRenderer* shape : ListOf<ShapeRenderer>(world))
        if (!shape->IsDestroyed()) items_.push_back({shape->sortingOrder, shape->creationOrder(), kShape, shape});
    for (TextRenderer* text : ListOf<TextRenderer>(world))
        if (!text->IsDestroyed()) items_.push_back({text->sortingOrder, text->creationOrder(), kText, text});
    for (ParticleSystem* particles : ListOf<ParticleSystem>(world))
        if (!particles->IsDestroyed() && particles->particleCount() > 0)
            items_.push_back({particles->sortingOrder, particles->creationOrder(), kParticles, particles});
    for (Canvas* canvas : ListOf<Canvas>(world))
        if (!canvas->IsDestroyed() && canvas->effectiveRenderMode() == Canvas::WorldSpace)
            items_.push_back({canvas->sortingOrder, canvas->creationOrder(), kCanvas, canvas});
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        // std::sort does not keep the order of equal elements, so creation order settles ties and
        // stops overlapping items from swapping between frames.
        return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder : a.order < b.order;
    });
}

// Combines the object's matrix with the poses of itself and its ancestors, and finds the mask that
// clips it. The tint argument is multiplied into, so callers start it at white; mask may be null
// when the caller does not need one.
glm::mat4 FrameDrawer::PosedModel(const GameObject& object, glm::vec4* tint, const Mask** mask) const {
    const glm::mat4 model = object.transform().localToWorldMatrix();
    if (poses_.empty() && worldMasks_.empty()) return model;
    glm::mat4 delta(1.0f);
    for (const Transform* at = &object.transform(); at; at = at->parent()) {
        const GameObject* owner = &at->gameObject();
        if (!poses_.empty())
            if (auto found = poses_.find(owner); found != poses_.end()) {
                // The walk goes from the object up to the root, so each further delta goes on the
                // left: for parent P and object O the result is P * O * model, with the parent's
                // pose outermost.
                delta = found->second.delta * delta;
                *tint *= found->second.tint;
            }
        // The nearest ancestor's mask is taken and farther ones are ignored. A mask does not clip
        // drawing on its own object.
        if (mask && !*mask && owner != &object && !worldMasks_.empty())
            if (auto found = worldMasks_.find(owner); found != worldMasks_.end()) *mask = found->second;
    }
    return delta * model;
}

bool FrameDrawer::ApplyWorldMask(const Mask* mask, const View& view) {
    // Consecutive items under the same mask reuse the clip already set, so currentMask_ must match
    // the painter's state at all times. The return value says whether the item can be visible.
    if (mask == currentMask_) return !painter_.clippedAway();
    currentMask_ = mask;
    if (!mask) {
        painter_.SetClip(nullptr);
        return true;
    }
    local_.clear();
    ShapeGeometry::Rectangle({0.0f, 0.0f}, mask->size * 0.5f, local_);
    if (!view.Project(mask->transform().localToWorldMatrix(), local_, screen_)) return false;
    // The clip is an upright rectangle around the projected corners, so a mask that is turned
    // clips to its bounding box: a 100 pixel square at 45 degrees clips to about 141 by 141.
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (const glm::vec2& p : screen_) lo = glm::min(lo, p), hi = glm::max(hi, p);
    const Rect clip = Rect::FromMinMax(lo, hi);
    painter_.SetClip(&clip);
    return !painter_.clippedAway();
}

void FrameDrawer::DrawCamera(const Camera& camera) {
    View view;
    view.screenSpace = false;
    view.worldToCamera = camera.worldToCameraMatrix();
    view.lens = camera.lens();
    const uint32_t mask = camera.cullingMask;
    // A clip is computed for one camera's projection, so the remembered mask is dropped before
    // another camera starts.
    currentMask_ = nullptr;
    painter_.SetClip(nullptr);
    for (const Item& item : items_) {
        // The layer tested is that of the item's own object; for a canvas it decides for the whole
        // tree beneath it.
        if (!LayerDrawn(mask, item.component->gameObject().layer())) continue;
        switch (item.kind) {
            case kShape: DrawShape(*static_cast<const ShapeRenderer*>(item.component), view); break;
            case kText: DrawWorldText(*static_cast<const TextRenderer*>(item.component), view); break;
            case kParticles: DrawParticles(*static_cast<const ParticleSystem*>(item.component), view); break;
            case kCanvas:
                // A canvas sets its own clips and ends with none. Forgetting the current mask
                // first keeps currentMask_ in step; otherwise the next item under the same mask
                // would skip setting its clip and draw unclipped.
                ApplyWorldMask(nullptr, view);
                DrawCanvas(*static_cast<Canvas*>(item.component), view);
                break;
        }
    }
    currentMask_ = nullptr;
    painter_.SetClip(nullptr);
}

// ---------------------------------------------------------------- world items

void FrameDrawer::DrawShape(const ShapeRenderer& shape, const View& view) {
    glm::vec4 tint(1.0f);
    const Mask* mask = nullptr;
    glm::mat4 model = PosedModel(shape.gameObject(), &tint, &mask);
    if (!ApplyWorldMask(mask, view)) return;
    const glm::vec4 color = shape.color * shape.material.color * tint;
    if (color.a <= 0.0f) return;
    // The flip is applied on the right of the model, so it mirrors the outline about the object's
    // own origin before any pose or transform acts.
    if (shape.flipX || shape.flipY)
        model = glm::scale(model, glm::vec3(shape.flipX ? -1.0f : 1.0f, shape.flipY ? -1.0f : 1.0f, 1.0f));
    const glm::vec2 half = shape.size * 0.5f;
    const float pixels = PixelScale(model, {0.0f, 0.0f}, view);
    if (pixels <= 0.0f) return;
    const float radiusPixels = std::max(std::fabs(half.x), std::fabs(half.y)) * pixels;
    // Segment count follows the size on screen: a radius of 10 pixels gives 17, 100 gives 62, and
    // from 168 upward it stays at 96. The lower bound keeps tiny circles from looking angular.
    const int circleSegments = std::clamp(int(radiusPixels * 0.5f) + 12, 12, 96);
    local_.clear();
    const glm::vec2 tiling = shape.material.tiling;
    if (shape.shape == ShapeRenderer::Rectangle && (tiling.x > 1.0f || tiling.y > 1.0f)) {
        DrawTiledRectangle(model, half, tiling, color, view);
        return;
    }
    switch (shape.shape) {
        case ShapeRenderer::Rectangle: ShapeGeometry::Rectangle({0.0f, 0.0f}, half, local_); break;
        case ShapeRenderer::RoundedRectangle:
            // Corner steps follow the radius in pixels, about one per 3: a corner of 20 pixels
            // gives int(6.67) + 1 = 7, limited to 1..12.
            ShapeGeometry::RoundedRectangle({0.0f, 0.0f}, half, shape.cornerRadius,
                                            std::clamp(int(shape.cornerRadius * pixels / 3.0f) + 1, 1, 12), local_);
            break;
        case ShapeRenderer::Circle: ShapeGeometry::Ellipse({0.0f, 0.0f}, half, circleSegments, local_); break;
        // The points are taken as they are in local units, so size does not stretch a polygon.
        // They may form a concave outline, hence the false passed to Fill.
        case ShapeRenderer::Polygon:
            if (!view.Project(model, shape.points, screen_)) return;
            Fill(screen_, false, color);
            return;
        case ShapeRenderer::Ring: {
            const glm::vec2 inner = glm::abs(half) - glm::vec2(shape.ringThickness);
            ShapeGeometry::Ellipse({0.0f, 0.0f}, half, circleSegments, local_);
            if (inner.x <= 0.0f || inner.y <= 0.0f) break;  // a band wider than the radius: a disc
            // Both ellipses use the same segment count, so outer point i sits at index i and its
            // inner partner at n + i. This relies on the second call appending to local_.
            const size_t n = local_.size();
            ShapeGeometry::Ellipse({0.0f, 0.0f}, inner, int(n), local_);
            if (!view.Project(model, local_, screen_) || OffScreen(screen_)) return;
            indices_.clear();
            for (size_t i = 0; i < n; ++i) {
                // Each step joins two neighbouring point pairs into a quad of two triangles. The
                // modulo closes the band: with n = 12 and i = 11 the corners are 11, 0, 12 and 23.
                const int a = int(i), b = int((i + 1) % n), c = int(n + (i + 1) % n), d = int(n + i);
                indices_.insert(indices_.end(), {a, b, c, a, c, d});
            }
            painter_.Triangles(screen_, indices_, color);
            return;
        }
    }
    if (!view.Project(model, local_, screen_)) return;
    Fill(screen_, true, color);
}

// A checker of the colour and a darker shade, `tiling` cells across (the last cell may be cut).
void FrameDrawer::DrawTiledRectangle(const glm::mat4& model, glm::vec2 half, glm::vec2 tiling, glm::vec4 color,
                                     const View& view) {
    const glm::vec4 shade(glm::vec3(color) * 0.8f, color.a);
    const int columns = std::clamp(int(std::ceil(std::max(tiling.x, 1.0f))), 1, 64);
    const int rows = std::clamp(int(std::ceil(std::max(tiling.y, 1.0f))), 1, 64);
    // The cell size comes from the exact tiling and the counts from its ceiling. A tiling of 2.5
    // gives 3 columns, each 0.4 of the width; the third would run from 0.8 to 1.2 and is cut at
    // the edge by the min below. Values under 1 count as 1.
    const glm::vec2 cell(2.0f * half.x / std::max(tiling.x, 1.0f), 2.0f * half.y / std::max(tiling.y, 1.0f));
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const glm::vec2 low(-half.x + cell.x * float(column), -half.y + cell.y * float(row));
            const glm::vec2 high(std::min(low.x + cell.x, half.x), std::min(low.y + cell.y, half.y));
            local_.clear();
            ShapeGeometry::Rectangle((low + high) * 0.5f, (high - low) * 0.5f, local_);
            // Cells are projected one by one, so a cell beyond the clip distances is skipped
            // without losing the rest.
            if (!view.Project(model, local_, screen_)) continue;
            Fill(screen_, true, (row + column) % 2 == 0 ? color : shade);
        }
}

void FrameDrawer::DrawWorldText(const TextRenderer& text, const View& view) {
    if (text.text.empty()) return;
    glm::vec4 tint(1.0f);
    const Mask* mask = nullptr;
    const glm::mat4 model = PosedModel(text.gameObject(), &tint, &mask);
    if (!ApplyWorldMask(mask, view)) return;
    const glm::vec4 color = text.color * tint;
    if (color.a <= 0.0f) return;
    const float lineHeight = PixelScale(model, {0.0f, 0.0f}, view) * text.fontSize;
    // This also ends the call when PixelScale returned 0 because the origin is outside the clip
    // distances.
    if (lineHeight < 2.0f) return;
    // The origin and a point one unit along local x give the text's direction on screen. Text is
    // then placed by one anchor, one scale and one angle, so perspective does not skew the
    // letters.
    glm::vec3 anchor, right;
    if (!view.ProjectPoint(glm::vec3(model * glm::vec4(0, 0, 0, 1)), &anchor)) return;
    if (!view.ProjectPoint(glm::vec3(model * glm::vec4(1, 0, 0, 1)), &right)) return;
    const float points = text_.PointsForLineHeight(lineHeight);
    // The cache is asked for a rounded size so that small changes in distance can share an entry,
    // and the scale below makes up the difference: 21 points served from a 20 point entry are
    // drawn at 1.05.
    const int quantized = TextCache::Quantize(points);
    const glm::vec2 align(TextAnchorX(text.alignment), TextAnchorY(text.alignment));
    const TextCache::Entry* entry = text_.Get(text.text, quantized, text.bold, int(align.x * 2.0f + 0.5f));
    if (!entry) return;
    const float scale = points / float(quantized);
    // Culls by the anchor with a margin of the longer side, since the text may extend from it in
    // different directions: a 200 by 30 entry at scale 1 anchored at x = -150 is still drawn.
    const float reach = float(std::max(entry->width, entry->height)) * scale;
    if (anchor.x < -reach || anchor.y < -reach || anchor.x > float(painter_.width()) + reach ||
        anchor.y > float(painter_.height()) + reach)
        return;
    const glm::vec2 direction = glm::vec2(right) - glm::vec2(anchor);
    painter_.Text(*entry, glm::vec2(anchor), scale, std::atan2(direction.y, direction.x) * kRadToDeg, align, color);
}

void FrameDrawer::DrawParticles(const ParticleSystem& particles, const View& view) {
    glm::vec4 tint(1.0f);
    const Mask* mask = nullptr;
    // The returned matrix is dropped on purpose of use: particle positions are projected as world
    // positions, so an animator pose changes their tint but does not move them.
    PosedModel(particles.gameObject(), &tint, &mask);
    if (!ApplyWorldMask(mask, view)) return;
    for (const ParticleSystem::Particle& particle : particles.particles()) {
        glm::vec3 at;
        if (!view.ProjectPoint(particle.position, &at)) continue;
        // The same factor as in CameraLens::Project, with at.z as the depth: 935 pixels per unit
        // at distance 1 become 93.5 at distance 10.
        const float perUnit = view.lens.orthographic ? view.lens.pixelsPerUnit : view.lens.pixelsPerUnit / at.z;
        const float radius = particles.SizeOf(particle) * 0.5f * perUnit;
        if (radius < 0.3f) continue;
        screen_.clear();
        // The circle is built directly in pixels around the projected centre, so particles face
        // the viewer and need no further projection.
        ShapeGeometry::Ellipse(glm::vec2(at), glm::vec2(radius), std::clamp(int(radius * 0.5f) + 8, 8, 24), screen_);
        Fill(screen_, true, particles.ColorOf(particle) * tint);
    }
}

// ---------------------------------------------------------------- canvases

void FrameDrawer::DrawCanvas(Canvas& canvas, const View& view) {
    // Layout has to be current before VisitUI reads any rectangle.
    canvas.UpdateLayout();
    glm::mat4 delta(1.0f);
    glm::vec4 tint(1.0f);
    // Starts at the parent because VisitUI applies the canvas object's own pose; beginning at the
    // canvas would apply it twice.
    if (!poses_.empty())
        for (const Transform* at = canvas.transform().parent(); at; at = at->parent())
            if (auto found = poses_.find(&at->gameObject()); found != poses_.end()) {
                delta = found->second.delta * delta;
                tint *= found->second.tint;
            }
    VisitUI(canvas.gameObject(), true, view, delta, tint, nullptr);
    painter_.SetClip(nullptr);
}

// Draws an object's graphics and then its children in order, so children cover their parent and
// later siblings cover earlier ones. Delta, tint and clip are handed down the recursion. An
// inactive object hides its whole subtree.
void FrameDrawer::VisitUI(GameObject& object, bool isRoot, const View& view, const glm::mat4& parentDelta,
                          glm::vec4 tint, const Rect* clip) {
    if (object.IsDestroyed() || !object.activeSelf()) return;
    const std::vector<Component*> components = object.components();
    const Mask* mask = nullptr;
    // This pass runs before anything is drawn because a nested canvas stops the visit altogether,
    // and a mask found late in the component list still affects the images before it.
    for (const Component* component : components) {
        if (component->IsDestroyed() || !component->enabled()) continue;
        if (!isRoot && dynamic_cast<const Canvas*>(component)) return;  // draws on its own
        if (const auto* found = dynamic_cast<const Mask*>(component)) mask = found;
    }
    glm::mat4 delta = parentDelta;
    if (!poses_.empty())
        if (auto found = poses_.find(&object); found != poses_.end()) {
            // Going down from the root, each new delta is added on the right, which gives the same
            // product PosedModel builds with left-hand multiplication on its way up.
            delta = delta * found->second.delta;
            tint *= found->second.tint;
        }
    const auto* rect = dynamic_cast<const RectTransform*>(&object.transform());
    const glm::mat4 model = delta * object.transform().localToWorldMatrix();
    // An object with a plain Transform draws nothing itself, but its children are still visited.
    if (rect) {
        for (const Component* component : components) {
            if (component->IsDestroyed() || !component->enabled()) continue;
            if (const auto* image = dynamic_cast<const Image*>(component)) {
                // showMaskGraphic hides just the images on the mask's own object; text there is
                // drawn regardless.
                if (!mask || mask->showMaskGraphic) DrawImage(*image, *rect, model, view, tint);
            } else if (const auto* text = dynamic_cast<const Text*>(component)) {
                DrawText(*text, *rect, model, view, tint);
            }
        }
    }
    Rect childClip;
    const Rect* nextClip = clip;
    // The clip is set after the object's own graphics, so a mask limits its descendants and not
    // itself.
    if (mask && rect) {
        local_.clear();
        const Rect area = rect->localRect();
        ShapeGeometry::Rectangle(area.center(), area.size() * 0.5f, local_);
        // If the projection fails, both corners stay at zero and the children get a clip without
        // area.
        glm::vec2 lo(0.0f), hi(0.0f);
        if (view.Project(model, local_, screen_)) {
            lo = hi = screen_[0];
            for (const glm::vec2& p : screen_) lo = glm::min(lo, p), hi = glm::max(hi, p);
        }
        childClip = Rect::FromMinMax(lo, hi);
        // Nested masks can narrow the visible area but not widen it: 0..100 within 50..150 leaves
        // 50..100.
        if (clip) childClip = Rect::Intersect(childClip, *clip);
        // The pointer refers to a local of this call, which is valid because it is used just while
        // the children below are visited.
        nextClip = &childClip;
        painter_.SetClip(nextClip);
    }
    if (!painter_.clippedAway())
        for (Transform* child : object.transform().children())
            VisitUI(child->gameObject(), false, view, delta, tint, nextClip);
    // Puts the parent's clip back, or none if it is null, so that the next sibling is not cut by
    // this mask.
    if (nextClip != clip) painter_.SetClip(clip);
}

void FrameDrawer::DrawImage(const Image& image, const RectTransform& rect, const glm::mat4& model, const View& view,
                            glm::vec4 tint) {
    const glm::vec4 color = image.drawColor() * tint;
    const float amount = std::clamp(image.fillAmount, 0.0f, 1.0f);
    if (color.a <= 0.0f || amount <= 0.0f) return;
    const Rect area = rect.localRect();
    if (area.empty()) return;
    const glm::vec2 center = area.center(), half = area.size() * 0.5f;
    const float pixels = PixelScale(model, center, view);
    if (pixels <= 0.0f) return;
    local_.clear();
    switch (image.shape) {
        case Image::Rectangle: ShapeGeometry::Rectangle(center, half, local_); break;
        case Image::RoundedRectangle:
            ShapeGeometry::RoundedRectangle(center, half, image.cornerRadius,
                                            std::clamp(int(image.cornerRadius * pixels / 3.0f) + 1, 1, 12), local_);
            break;
        case Image::Circle:
            ShapeGeometry::Ellipse(center, half,
                                   std::clamp(int(std::max(half.x, half.y) * pixels * 0.5f) + 12, 12, 96), local_);
            break;
    }
    // A partial fill cuts the outline in local units before projection, so the cut edge turns and
    // scales with the image.
    if (amount < 1.0f) {
        clipped_.clear();
        switch (image.fillMethod) {
            // The half plane keeps the side below its limit. For an area from x = 0 to 200 and an
            // amount of 0.25, the left origin keeps x <= 50; the right origin negates both sides
            // and keeps x >= 150.
            case Image::Horizontal:
                if (image.fillOrigin == Image::Right)
                    ShapeGeometry::ClipHalfPlane(local_, {-1.0f, 0.0f}, -(area.max().x - amount * area.width), clipped_);
                else
                    ShapeGeometry::ClipHalfPlane(local_, {1.0f, 0.0f}, area.x + amount * area.width, clipped_);
                break;
            case Image::Vertical:
                // The same cut along y: Top keeps the upper part, and any other origin value fills
                // from the bottom.
                if (image.fillOrigin == Image::Top)
                    ShapeGeometry::ClipHalfPlane(local_, {0.0f, -1.0f}, -(area.max().y - amount * area.height), clipped_);
                else
                    ShapeGeometry::ClipHalfPlane(local_, {0.0f, 1.0f}, area.y + amount * area.height, clipped_);
                break;
            case Image::Radial360: {
                static const float kStart[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
                // Clamping keeps an origin outside 0..3 within the table. Angles are in degrees,
                // and a clockwise fill sweeps negatively: an amount of 0.25 gives -90.
                const float start = kStart[std::clamp(image.fillOrigin, 0, 3)];
                ShapeGeometry::Sector(local_, center, start, 360.0f * amount * (image.fillClockwise ? -1.0f : 1.0f),
                                      clipped_);
                break;
            }
        }
        // The code below projects local_, so the cut outline is swapped in; the old one stays in
        // clipped_ as reusable storage.
        local_.swap(clipped_);
    }
    if (!view.Project(model, local_, screen_)) return;
    Fill(screen_, true, color);
}

void FrameDrawer::DrawText(const Text& text, const RectTransform& rect, const glm::mat4& model, const View& view,
                           glm::vec4 tint) {
    if (text.text.empty()) return;
    const glm::vec4 color = text.drawColor() * tint;
    if (color.a <= 0.0f) return;
    const Rect area = rect.localRect();
    const glm::vec2 align(TextAnchorX(text.alignment), TextAnchorY(text.alignment));
    // The vertical factor counts from the top while local y grows upward, hence 1 - align.y: in an
    // area from y = 0 to 100, 0 anchors at 100 and 1 at 0.
    const glm::vec2 at(area.x + area.width * align.x, area.y + area.height * (1.0f - align.y));
    // Here fontSize times the pixel scale is the point size itself, whereas DrawWorldText treats
    // the product as a line height and converts it.
    const float points = text.fontSize * PixelScale(model, at, view);
    if (points < 2.0f) return;
    glm::vec3 anchor, right;
    if (!view.ProjectPoint(glm::vec3(model * glm::vec4(at, 0.0f, 1.0f)), &anchor)) return;
    if (!view.ProjectPoint(glm::vec3(model * glm::vec4(at + glm::vec2(1.0f, 0.0f), 0.0f, 1.0f)), &right)) return;
    const int quantized = TextCache::Quantize(points);
    // The last argument turns a horizontal factor of 0, 0.5 or 1 into 0, 1 or 2; adding 0.5 before
    // the cast rounds instead of truncating.
    const TextCache::Entry* entry = text_.Get(text.text, quantized, text.bold, int(align.x * 2.0f + 0.5f));
    if (!entry) return;
    const glm::vec2 direction = glm::vec2(right) - glm::vec2(anchor);
    painter_.Text(*entry, glm::vec2(anchor), points / float(quantized), std::atan2(direction.y, direction.x) * kRadToDeg,
                  align, color);
}

}  // namespace engine
