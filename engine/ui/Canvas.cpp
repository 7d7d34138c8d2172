/*
 * Fits a screen-space root canvas to the screen, then syncs the rectangles of its tree. Layout is
 * run by the root alone: UpdateLayout() on a nested canvas hands over to rootCanvas(), whose
 * render mode and camera also decide how pointer hits are mapped. Enabling a canvas enlists it and
 * lays it out at once.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/EnabledList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEventSystem.h"

namespace engine {

namespace {
// Passes through plain Transforms too, so a RectTransform beneath one is still reached, after its
// ancestors.
void SyncTree(const Transform& transform) {
    if (const auto* rect = dynamic_cast<const RectTransform*>(&transform)) rect->SyncSelf();
    for (const Transform* child : transform.children())
        if (!child->IsDestroyed()) SyncTree(*child);
}
}  // namespace

void Canvas::OnEnable() {
    EnabledList<Canvas>::Enlist(this);
    world().GetSystem<UIEventSystem>();  // a canvas needs pointer dispatch
    UpdateLayout();
}

void Canvas::OnDisable() { EnabledList<Canvas>::Delist(this); }

float Canvas::scaleFactor() const {
    const glm::vec2 screen(Input::screenSize());
    // Keeps zero and negative sizes out of the division and log2, and gives UpdateLayout() a scale
    // it can divide by.
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screen.x <= 0.0f || screen.y <= 0.0f)
        return 1.0f;
    // Blending logarithms treats doubling and halving alike: a 2160 x 1920 screen on a 1080 x 1920
    // reference gives 1 and 0, so a match of 0.5 yields 2^0.5, about 1.41.
    const float byWidth = std::log2(screen.x / referenceResolution.x);
    const float byHeight = std::log2(screen.y / referenceResolution.y);
    const float match = glm::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    return std::exp2(byWidth + (byHeight - byWidth) * match);
}

const Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    // Climbs to the top without stopping at the first canvas found, so the outermost one wins.
    for (const Transform* at = transform().parent(); at; at = at->parent())
        if (const Canvas* found = at->gameObject().GetComponent<Canvas>()) root = found;
    return root;
}

Canvas* Canvas::rootCanvas() { return const_cast<Canvas*>(static_cast<const Canvas*>(this)->rootCanvas()); }

const CameraView* Canvas::eventCamera() const {
    const Canvas* root = rootCanvas();
    if (root->renderMode == ScreenSpace) return nullptr;
    if (const CameraView* camera = root->worldCamera.Get()) return camera;
    return CameraView::Main(world());
}

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

void Canvas::UpdateLayout() {
    Canvas* root = rootCanvas();
    if (root != this) {
        root->UpdateLayout();
        return;
    }
    RectTransform* rect = rectTransform();
    if (rect && renderMode == ScreenSpace) {
        const glm::vec2 screen(Input::screenSize());
        const float scale = scaleFactor();
        const glm::vec3 position(screen * 0.5f, 0.0f);
        const glm::vec3 scale3(scale, scale, 1.0f);
        // Scaling undoes this division, so the rectangle covers the screen: 540 x 1170 pixels at
        // scale 0.5 gives 1080 x 2340 units.
        const glm::vec2 size = screen / scale;
        // Each setter runs only when its value differs, so repeating this every frame on an
        // unchanged screen writes nothing.
        if (rect->pivot() != glm::vec2(0.5f)) rect->SetPivot(glm::vec2(0.5f));
        if (rect->anchorMin() != glm::vec2(0.5f)) rect->SetAnchorMin(glm::vec2(0.5f));
        if (rect->anchorMax() != glm::vec2(0.5f)) rect->SetAnchorMax(glm::vec2(0.5f));
        if (rect->sizeDelta() != size) rect->SetSizeDelta(size);
        if (rect->localPosition() != position) rect->SetLocalPosition(position);
        if (rect->localScale() != scale3) rect->SetLocalScale(scale3);
        if (rect->localRotation() != glm::quat(1, 0, 0, 0)) rect->SetLocalRotation(glm::quat(1, 0, 0, 0));
    }
    if (rect) rect->SyncLayout();
    for (const Transform* child : transform().children())
        if (!child->IsDestroyed()) SyncTree(*child);
}

}  // namespace engine
