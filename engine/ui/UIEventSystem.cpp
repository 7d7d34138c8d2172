/*
 * Finds the topmost UI object under a point and routes presses, drags and releases to one Button
 * or Slider. Raycast walks canvases in priority order, stops at the first with a hit and takes the
 * last object hit there. Press climbs from that object to the nearest handler and remembers it in
 * one of two handles. Drag and Release act on the remembered handler, wherever the pointer has
 * gone since, until a release, a new press or a scene unload clears both handles.
 */
#include "engine/ui/UIEventSystem.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CameraView.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EnabledList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace engine {

namespace {

float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

// The cross products do not differ in sign when the point is inside, whichever way the corners
// wind; a point on an edge gives zero there and counts as inside.
bool InsideQuad(const glm::vec2 quad[4], glm::vec2 point) {
    bool negative = false, positive = false;
    for (int i = 0; i < 4; ++i) {
        const float side = Cross(quad[(i + 1) % 4] - quad[i], point - quad[i]);
        negative |= side < 0.0f;
        positive |= side > 0.0f;
    }
    return !(negative && positive);
}

struct Walk {
    glm::vec2 screen;
    const CameraView* camera;  // nullptr: world space is screen pixels
    std::vector<GameObject*> hits;

    bool ScreenCorners(const RectTransform& rect, glm::vec2 out[4]) const {
        glm::vec3 corners[4];
        const Rect own = rect.localRect();
        const glm::mat4 toWorld = rect.localToWorldMatrix();
        const glm::vec2 lo = own.min(), hi = own.max();
        const glm::vec2 local[4] = {{lo.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}};
        for (int i = 0; i < 4; ++i) {
            corners[i] = glm::vec3(toWorld * glm::vec4(local[i], 0.0f, 1.0f));
            if (!camera) {
                out[i] = glm::vec2(corners[i]);
                continue;
            }
            const glm::vec3 projected = camera->WorldToScreenPoint(corners[i]);
            // A corner at or behind the camera has no usable projection, so the whole rectangle
            // counts as off screen.
            if (projected.z <= 0.0f) return false;
            out[i] = glm::vec2(projected);
        }
        return true;
    }

    // Parents are added before children and earlier siblings before later ones, so the last hit is
    // the topmost. A destroyed or inactive object takes its whole subtree out of the walk.
    void Visit(GameObject& object, bool isRoot) {
        if (object.IsDestroyed() || !object.activeSelf()) return;
        bool target = false, masks = false;
        for (Component* component : object.components()) {
            // An object whose nested Canvas is disabled passes the test below and is walked as
            // part of the outer canvas.
            if (component->IsDestroyed() || !component->enabled()) continue;
            if (!isRoot && dynamic_cast<Canvas*>(component)) return;  // a nested canvas is hit on its own
            if (auto* graphic = dynamic_cast<Graphic*>(component)) target |= graphic->raycastTarget;
            if (dynamic_cast<Button*>(component) || dynamic_cast<Slider*>(component)) target = true;
            if (dynamic_cast<Mask*>(component)) masks = true;
        }
        const auto* rect = dynamic_cast<const RectTransform*>(&object.transform());
        // SyncSelf suffices below the root because the walk has already synced the parent.
        if (rect) rect->SyncSelf();
        glm::vec2 quad[4];
        const bool onScreen = rect && ScreenCorners(*rect, quad);
        // Recorded before the mask test, because a mask clips the children and not its own object.
        if (target && onScreen && InsideQuad(quad, screen)) hits.push_back(&object);
        if (masks) {
            // Children are clipped to the box around the mask rectangle, as drawn.
            if (!onScreen) return;
            glm::vec2 lo = quad[0], hi = quad[0];
            for (const glm::vec2& corner : quad) lo = glm::min(lo, corner), hi = glm::max(hi, corner);
            if (!Rect::FromMinMax(lo, hi).Contains(screen)) return;
        }
        for (Transform* child : object.transform().children()) Visit(child->gameObject(), false);
    }
};

template <class T>
T* NearestUp(GameObject* object) {
    for (Transform* at = &object->transform(); at; at = at->parent())
        if (T* found = at->gameObject().GetComponent<T>())
            if (found->enabled()) return found;
    return nullptr;
}

}  // namespace

GameObject* UIEventSystem::Raycast(glm::vec2 screen) const {
    const auto* list = EnabledList<Canvas>::Of(world());
    if (!list) return nullptr;
    std::vector<Canvas*> screenCanvases, worldCanvases;
    for (Canvas* canvas : *list) {
        if (canvas->IsDestroyed()) continue;
        canvas->UpdateLayout();
        (canvas->effectiveRenderMode() == Canvas::ScreenSpace ? screenCanvases : worldCanvases).push_back(canvas);
    }
    const auto topFirst = [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder > b->sortingOrder;
        return a->creationOrder() > b->creationOrder();
    };
    std::sort(screenCanvases.begin(), screenCanvases.end(), topFirst);
    std::sort(worldCanvases.begin(), worldCanvases.end(), topFirst);
    for (auto* canvases : {&screenCanvases, &worldCanvases})
        for (Canvas* canvas : *canvases) {
            Walk walk{screen, canvas->eventCamera(), {}};
            // Walk reads a null camera as pixel coordinates, so a world canvas without one must be
            // skipped here.
            if (canvases == &worldCanvases && !walk.camera) continue;
            walk.Visit(canvas->gameObject(), true);
            if (!walk.hits.empty()) return walk.hits.back();
        }
    return nullptr;
}

Button* UIEventSystem::ButtonAt(glm::vec2 screen) const {
    GameObject* hit = Raycast(screen);
    return hit ? NearestUp<Button>(hit) : nullptr;
}

bool UIEventSystem::IsPointerOverUI(glm::vec2 screen) const { return Raycast(screen) != nullptr; }
bool UIEventSystem::IsPointerOverUI() const { return IsPointerOverUI(Input::pointerPosition()); }

void UIEventSystem::OnInput() {
    // Every pointer event of the frame in order, each at its own position.
    for (const InputEvent& event : Input::events()) {
        if (event.kind == InputEvent::PointerDown) Press(event.position);
        if (event.kind == InputEvent::PointerMove) Drag(event.position);
        if (event.kind == InputEvent::PointerUp) Release(event.position);
    }
}

// Clearing first means a press that hits nothing leaves no earlier handler active. At most one of
// the two handles is set afterwards.
void UIEventSystem::Press(glm::vec2 pointer) {
    pressed_.Reset();
    dragged_.Reset();
    GameObject* hit = Raycast(pointer);
    if (!hit) return;
    Button* button = NearestUp<Button>(hit);
    Slider* slider = NearestUp<Slider>(hit);
    // The nearer of the two handlers takes the press.
    if (button && slider) {
        // Both were found by climbing from the same object, so one lies above the other or they
        // share an object; on a shared object the button wins.
        const bool sliderNearer =
            slider->transform().IsChildOf(&button->transform()) && &slider->transform() != &button->transform();
        if (sliderNearer)
            button = nullptr;
        else
            slider = nullptr;
    }
    // The farther handler was dropped above, so a nearest handler that is not interactable
    // swallows the press.
    if (button && button->IsInteractable()) {
        pressed_ = button;
        button->PointerDown();
    } else if (slider && slider->IsInteractable()) {
        dragged_ = slider;
        slider->SetFromScreenPoint(pointer);
    }
}

// The pointer may leave the slider while dragging; the fraction is clamped, so the value stops at
// the end of the range.
void UIEventSystem::Drag(glm::vec2 pointer) {
    if (Slider* slider = dragged_.Get())
        if (slider->IsInteractable()) slider->SetFromScreenPoint(pointer);
}

// The drag call applies the release position even when no move event came before it. The button is
// told whether the pointer is still over it.
void UIEventSystem::Release(glm::vec2 pointer) {
    Drag(pointer);
    if (Button* button = pressed_.Get()) button->PointerUp(ButtonAt(pointer) == button);
    pressed_.Reset();
    dragged_.Reset();
}

Button* UIEventSystem::pressedButton() const { return pressed_.Get(); }

// A press begun in the old scene must not reach its handler at a later release.
void UIEventSystem::OnSceneUnload() {
    pressed_.Reset();
    dragged_.Reset();
}

}  // namespace engine
