#pragma once
// The transform of a UI object: a rectangle laid out against its parent's rectangle by anchors,
// a pivot, an anchored position and a size delta, in canvas units (reference pixels of the
// 1080 x 1920 layout on a screen-space canvas).
//
// The local position of the transform stays the truth for where the pivot sits, so game code
// may move UI objects through either the Transform or the anchored position. When the parent's
// rectangle changes (a screen resize, a new parent size, new anchors or pivot), the local
// position follows so that the anchored position is kept; this is brought up to date whenever
// the layout is read, and every frame by drawing and pointer dispatch. A re-parent that kept the
// world position keeps it; one that kept the local values keeps the anchored position.

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Transform.h"
#include "engine/ui/Rect.h"

namespace engine {

class CameraView;
class World;
class GameObject;

class RectTransform : public Transform {
public:
    RectTransform() = default;
    RectTransform(const RectTransform& other) = default;
    std::unique_ptr<Transform> Copy() const override;

    // ---- layout values ----
    /// Lower-left anchor, fractions (0..1) of the parent's rectangle.
    glm::vec2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(glm::vec2 anchor);
    /// Upper-right anchor, fractions (0..1) of the parent's rectangle.
    glm::vec2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(glm::vec2 anchor);
    /// The point the rectangle is placed, rotated and scaled about, fractions (0..1) of itself.
    glm::vec2 pivot() const { return pivot_; }
    void SetPivot(glm::vec2 pivot);
    /// Size minus the size of the anchor rectangle, canvas units.
    glm::vec2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(glm::vec2 size);
    /// Pivot position relative to the anchor reference point, canvas units.
    glm::vec2 anchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 position);
    /// Lower-left corner relative to the lower-left anchor, canvas units.
    glm::vec2 offsetMin() const;
    void SetOffsetMin(glm::vec2 offset);
    /// Upper-right corner relative to the upper-right anchor, canvas units.
    glm::vec2 offsetMax() const;
    void SetOffsetMax(glm::vec2 offset);
    /// Sets sizeDelta so that the rectangle gets this size with the current anchors, canvas units.
    void SetSize(glm::vec2 size);

    // ---- results ----
    /// The rectangle in the parent's space (canvas units), without this object's own rotation and scale.
    Rect rect() const;
    /// The rectangle in this object's own space: the pivot at the origin.
    Rect localRect() const;
    /// Corners in world space: bottom-left, top-left, top-right, bottom-right. On a screen-space
    /// canvas world space is screen pixels.
    void GetWorldCorners(glm::vec3 corners[4]) const;
    /// Screen rectangle (pixels, bounding the corners). On a world-space canvas the corners go
    /// through `camera`, else the canvas's camera, else the main camera.
    Rect screenRect(const CameraView* camera = nullptr) const;
    /// Screen pixels of the pivot (world position), through a camera as for screenRect.
    glm::vec2 screenPoint(const CameraView* camera = nullptr) const;
    /// A screen point in this rectangle's own space (pivot at the origin); false when it cannot
    /// be mapped (no camera, or the screen ray misses the canvas plane).
    bool ScreenPointToLocalPoint(glm::vec2 screen, glm::vec2* local, const CameraView* camera = nullptr) const;
    /// Whether a screen point falls inside the rectangle.
    bool ContainsScreenPoint(glm::vec2 screen, const CameraView* camera = nullptr) const;

    /// Brings the local positions of this transform and its ancestors up to date with the layout.
    void SyncLayout() const;
    /// Brings this transform alone up to date (its parent already is). Layout walks use it.
    void SyncSelf() const;

private:
    Rect ParentLocalRect() const;
    glm::vec2 Reference(const Rect& parentRect) const;
    glm::vec2 SizeIn(const Rect& parentRect) const;
    /// The camera a screen mapping goes through: nullptr for screen-space canvases.
    const CameraView* EventCamera(const CameraView* camera, bool* screenSpace) const;

    glm::vec2 anchorMin_{0.5f, 0.5f};
    glm::vec2 anchorMax_{0.5f, 0.5f};
    glm::vec2 pivot_{0.5f, 0.5f};
    glm::vec2 sizeDelta_{100.0f, 100.0f};
    // What the local position was last laid out against. A new object counts as laid out at
    // anchored position 0 against no parent, so a fresh child starts at its anchors.
    mutable const Transform* syncedParent_ = nullptr;
    mutable glm::vec2 syncedReference_{0.0f};
    mutable glm::vec3 syncedLocal_{0.0f};
};

/// A new object with a RectTransform, under `parent` (local values kept).
GameObject* CreateUIObject(World& world, const std::string& name, Transform* parent = nullptr);

}  // namespace engine
