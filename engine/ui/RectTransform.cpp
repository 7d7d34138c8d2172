/*
 * Turns anchors, pivot and size delta into rectangles, and keeps the inherited local position in
 * step with them. Sizes are computed on demand up the parent chain; the anchored position is the
 * local position minus a reference point cached at the last sync. SyncSelf moves the local
 * position by however far that reference has shifted, so position reads sync first. The screen
 * queries build on this, going through world space and, on a canvas that is not screen-space, a
 * camera.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/CameraView.h"
#include "engine/ui/Canvas.h"

namespace engine {

std::unique_ptr<Transform> RectTransform::Copy() const { return std::make_unique<RectTransform>(*this); }

// A parent that is not a RectTransform counts as a zero rectangle: anchors then have no effect and
// the size equals sizeDelta_.
Rect RectTransform::ParentLocalRect() const {
    const auto* parentRect = dynamic_cast<const RectTransform*>(parent());
    return parentRect ? parentRect->localRect() : Rect{};
}

// With a parent spanning x -540 to 540, anchors 0 and 1 and pivot 0.25 give -540 + 1080 * 0.25 =
// -270.
glm::vec2 RectTransform::Reference(const Rect& parentRect) const {
    return parentRect.min() + parentRect.size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

glm::vec2 RectTransform::SizeIn(const Rect& parentRect) const {
    return parentRect.size() * (anchorMax_ - anchorMin_) + sizeDelta_;
}

// Const because layout reads call it, yet it may write the local position. If the reference goes
// from 0 to 100, a local x of 30 becomes 130 and the anchored x stays 30. A direct move of the
// local position under the same parent is kept and becomes part of the anchored position.
void RectTransform::SyncSelf() const {
    const Rect parentRect = ParentLocalRect();
    const glm::vec2 reference = Reference(parentRect);
    const glm::vec3 local = localPosition();
    auto* self = const_cast<RectTransform*>(this);
    // Keep the anchored position, unless a re-parent kept the world pose (the local position
    // then changed, and is the truth).
    const bool keepAnchored = parent() == syncedParent_ || local == syncedLocal_;
    const glm::vec2 shift = reference - syncedReference_;
    if (keepAnchored && (shift.x != 0.0f || shift.y != 0.0f)) self->SetLocalPosition(local + glm::vec3(shift, 0.0f));
    syncedParent_ = parent();
    syncedReference_ = reference;
    syncedLocal_ = localPosition();
}

// The climb stops at the first parent that is not a RectTransform. References need only parent
// sizes, but world matrices need the ancestors' positions as well.
void RectTransform::SyncLayout() const {
    if (const auto* parentRect = dynamic_cast<const RectTransform*>(parent())) parentRect->SyncLayout();
    SyncSelf();
}

// Settles pending changes against the old anchors first; the shift caused by the new anchor is
// applied at the next sync.
void RectTransform::SetAnchorMin(glm::vec2 anchor) {
    SyncLayout();
    anchorMin_ = anchor;
}
void RectTransform::SetAnchorMax(glm::vec2 anchor) {
    SyncLayout();
    anchorMax_ = anchor;
}
void RectTransform::SetPivot(glm::vec2 pivot) {
    SyncLayout();
    pivot_ = pivot;
}
void RectTransform::SetSizeDelta(glm::vec2 size) { sizeDelta_ = size; }

glm::vec2 RectTransform::anchoredPosition() const {
    SyncLayout();
    return glm::vec2(localPosition()) - syncedReference_;
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
    SyncLayout();
    const glm::vec3 local = localPosition();
    SetLocalPosition(glm::vec3(syncedReference_ + position, local.z));
    // Without this, a re-parent that keeps local values would look like one that kept the world
    // pose, and the anchored position would be lost.
    syncedLocal_ = localPosition();
}

glm::vec2 RectTransform::offsetMin() const { return anchoredPosition() - sizeDelta_ * pivot_; }
glm::vec2 RectTransform::offsetMax() const { return anchoredPosition() + sizeDelta_ * (glm::vec2(1.0f) - pivot_); }

// Keeps the opposite corner: with anchored x 0, width delta 100 and pivot 0.5, moving the left
// offset from -50 to -30 gives delta 80 and anchored x 10, so the right offset stays 50.
void RectTransform::SetOffsetMin(glm::vec2 offset) {
    const glm::vec2 change = offset - offsetMin();
    const glm::vec2 anchored = anchoredPosition();
    sizeDelta_ -= change;
    SetAnchoredPosition(anchored + change * (glm::vec2(1.0f) - pivot_));
}

void RectTransform::SetOffsetMax(glm::vec2 offset) {
    const glm::vec2 change = offset - offsetMax();
    const glm::vec2 anchored = anchoredPosition();
    sizeDelta_ += change;
    SetAnchoredPosition(anchored + change * pivot_);
}

void RectTransform::SetSize(glm::vec2 size) {
    sizeDelta_ = size - ParentLocalRect().size() * (anchorMax_ - anchorMin_);
}

Rect RectTransform::localRect() const {
    const glm::vec2 size = SizeIn(ParentLocalRect());
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Rect RectTransform::rect() const {
    SyncLayout();
    const Rect own = localRect();
    const glm::vec2 at = glm::vec2(localPosition()) + own.min();
    return {at.x, at.y, own.width, own.height};
}

void RectTransform::GetWorldCorners(glm::vec3 corners[4]) const {
    SyncLayout();
    const Rect own = localRect();
    const glm::mat4 toWorld = localToWorldMatrix();
    const glm::vec2 lo = own.min(), hi = own.max();
    const glm::vec2 local[4] = {{lo.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}};
    for (int i = 0; i < 4; ++i) corners[i] = glm::vec3(toWorld * glm::vec4(local[i], 0.0f, 1.0f));
}

// A null result has two meanings, told apart by `screenSpace`: when true, world coordinates
// already are pixels; when false, there is no camera and the mapping fails. An object without a
// canvas counts as screen-space.
const CameraView* RectTransform::EventCamera(const CameraView* camera, bool* screenSpace) const {
    const Canvas* canvas = attached() ? GetComponentInParent<Canvas>() : nullptr;
    const Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
    *screenSpace = !root || root->renderMode == Canvas::ScreenSpace;
    if (*screenSpace) return nullptr;
    if (camera) return camera;
    return root->eventCamera();
}

Rect RectTransform::screenRect(const CameraView* camera) const {
    glm::vec3 corners[4];
    GetWorldCorners(corners);
    bool screenSpace = true;
    const CameraView* through = EventCamera(camera, &screenSpace);
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (const glm::vec3& corner : corners) {
        glm::vec2 point(corner);
        if (!screenSpace) {
            if (!through) return {};
            point = glm::vec2(through->WorldToScreenPoint(corner));
        }
        lo = glm::min(lo, point);
        hi = glm::max(hi, point);
    }
    return Rect::FromMinMax(lo, hi);
}

glm::vec2 RectTransform::screenPoint(const CameraView* camera) const {
    SyncLayout();
    bool screenSpace = true;
    const CameraView* through = EventCamera(camera, &screenSpace);
    if (screenSpace) return glm::vec2(position());
    return through ? glm::vec2(through->WorldToScreenPoint(position())) : glm::vec2(0.0f);
}

bool RectTransform::ScreenPointToLocalPoint(glm::vec2 screen, glm::vec2* local, const CameraView* camera) const {
    SyncLayout();
    bool screenSpace = true;
    const CameraView* through = EventCamera(camera, &screenSpace);
    glm::vec3 origin, direction;
    if (screenSpace) {
        origin = glm::vec3(screen, -1.0f);
        direction = glm::vec3(0.0f, 0.0f, 1.0f);
    } else {
        if (!through) return false;
        origin = through->ScreenToWorldPoint(glm::vec3(screen, 1.0f));
        direction = through->ScreenToWorldPoint(glm::vec3(screen, 2.0f)) - origin;
    }
    // Into this rectangle's own space, then onto its z = 0 plane.
    const glm::mat4 toLocal = worldToLocalMatrix();
    const glm::vec3 o = glm::vec3(toLocal * glm::vec4(origin, 1.0f));
    const glm::vec3 d = glm::vec3(toLocal * glm::vec4(direction, 0.0f));
    if (std::fabs(d.z) < 1e-9f) return false;
    const float t = -o.z / d.z;
    // A negative t puts the plane behind the start of the camera ray. In screen space the ray is
    // just a line through the pixel, so either sign counts.
    if (!screenSpace && t < 0.0f) return false;
    *local = glm::vec2(o + d * t);
    return true;
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screen, const CameraView* camera) const {
    glm::vec2 local;
    return ScreenPointToLocalPoint(screen, &local, camera) && localRect().Contains(local);
}

GameObject* CreateUIObject(World& world, const std::string& name, Transform* parent) {
    return world.CreateObject(name, parent, std::make_unique<RectTransform>());
}

}  // namespace engine
