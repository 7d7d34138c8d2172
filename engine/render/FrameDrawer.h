#pragma once
// Draws one frame of a world with a Painter: cameras by depth (each base camera, then its
// overlay stack), each drawing the shapes, world text, particles and world-space canvases its
// culling mask admits, by sortingOrder then creation order; then the screen-space canvases by
// sortingOrder (hierarchy order within a canvas). Animator poses and masks apply on the way.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Camera.h"
#include "engine/ui/Rect.h"

namespace engine {

class Painter;
class TextCache;
class World;
class GameObject;
class Component;
class Canvas;
class Mask;
class Image;
class Text;
class RectTransform;
class ShapeRenderer;
class TextRenderer;
class ParticleSystem;

class FrameDrawer {
public:
    FrameDrawer(Painter& painter, TextCache& text) : painter_(painter), text_(text) {}
    /// Draws the world; the painter's frame must have begun.
    void Draw(World& world);

private:
    /// How world points reach the screen: directly (screen-space UI) or through a camera.
    struct View {
        bool screenSpace = true;
        glm::mat4 worldToCamera{1.0f};
        CameraLens lens;
        /// Local points through `model` to screen pixels; false when any is behind the camera.
        bool Project(const glm::mat4& model, const std::vector<glm::vec2>& local, std::vector<glm::vec2>& out) const;
        bool ProjectPoint(const glm::vec3& world, glm::vec3* screen) const;
    };
    struct Pose {
        glm::mat4 delta{1.0f};   // applied to world matrices below the animator
        glm::vec4 tint{1.0f};
    };
    struct Item {
        int sortingOrder;
        uint64_t order;
        int kind;
        Component* component;
    };

    void CollectPoses(World& world);
    void CollectItems(World& world);
    void DrawCamera(const Camera& camera);
    /// The world matrix with animator poses above; tint and nearest world mask returned.
    glm::mat4 PosedModel(const GameObject& object, glm::vec4* tint, const Mask** mask) const;
    bool ApplyWorldMask(const Mask* mask, const View& view);
    void DrawShape(const ShapeRenderer& shape, const View& view);
    void DrawTiledRectangle(const glm::mat4& model, glm::vec2 half, glm::vec2 tiling, glm::vec4 color, const View& view);
    void DrawWorldText(const TextRenderer& text, const View& view);
    void DrawParticles(const ParticleSystem& particles, const View& view);
    void DrawCanvas(Canvas& canvas, const View& view);
    void VisitUI(GameObject& object, bool isRoot, const View& view, const glm::mat4& delta, glm::vec4 tint,
                 const Rect* clip);
    void DrawImage(const Image& image, const RectTransform& rect, const glm::mat4& model, const View& view,
                   glm::vec4 tint);
    void DrawText(const Text& text, const RectTransform& rect, const glm::mat4& model, const View& view,
                  glm::vec4 tint);
    /// Triangles of a polygon after projection (fan when convex).
    void Fill(const std::vector<glm::vec2>& screen, bool convex, glm::vec4 color);
    bool OffScreen(const std::vector<glm::vec2>& screen) const;
    /// Pixels per local unit along the local y axis at a local point.
    float PixelScale(const glm::mat4& model, glm::vec2 at, const View& view) const;

    Painter& painter_;
    TextCache& text_;
    std::unordered_map<const GameObject*, Pose> poses_;
    std::unordered_map<const GameObject*, const Mask*> worldMasks_;
    std::vector<Item> items_;
    const Mask* currentMask_ = nullptr;  // world mask whose clip is set
    std::vector<glm::vec2> local_, screen_, clipped_;
    std::vector<int> indices_;
};

}  // namespace engine
