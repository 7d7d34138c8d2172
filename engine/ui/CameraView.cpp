/*
 * Keeps a per-world list of enabled cameras and picks the main one from it.
 */
#include "engine/ui/CameraView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EnabledList.h"

namespace engine {

void CameraView::OnEnable() { EnabledList<CameraView>::Enlist(this); }
void CameraView::OnDisable() { EnabledList<CameraView>::Delist(this); }

CameraView* CameraView::Main(const World& world) {
    const auto* cameras = EnabledList<CameraView>::Of(world);
    if (!cameras) return nullptr;
    CameraView* tagged = nullptr;
    CameraView* first = nullptr;
    for (CameraView* camera : *cameras) {
        if (camera->IsDestroyed()) continue;
        // The list is in enabling order, so the lowest creationOrder() is searched for: with an
        // untagged camera 5 and tagged ones 9 and 7, first ends as 5, tagged as 7, and 7 is
        // returned.
        if (!first || camera->creationOrder() < first->creationOrder()) first = camera;
        if (camera->gameObject().CompareTag("MainCamera") &&
            (!tagged || camera->creationOrder() < tagged->creationOrder()))
            tagged = camera;
    }
    return tagged ? tagged : first;
}

}  // namespace engine
