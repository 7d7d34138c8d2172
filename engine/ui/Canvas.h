#pragma once
// The root of a UI tree. A screen-space canvas lays its tree out on the reference 1080 x 1920
// layout scaled to the screen: the scale follows the screen width by default
// (matchWidthOrHeight = 0), because on a portrait phone the width is the tight side and extra
// height goes to anchored margins; 1 follows the height, values between blend the two. Its world
// space is screen pixels (origin bottom-left), so a screen-space canvas should be a root object.
// A world-space canvas is placed by its own transform: canvas units times its scale make world
// units. Canvases draw by sortingOrder; a canvas inside another canvas's tree draws on its own,
// by its own sortingOrder, in its root's mode.

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/CameraView.h"

namespace engine {

class RectTransform;

class Canvas : public Component {
public:
    enum RenderMode { ScreenSpace, WorldSpace };

    RenderMode renderMode = ScreenSpace;
    /// Higher draws later (on top) and is hit first.
    int sortingOrder = 0;
    /// The layout size a screen-space canvas is designed at, canvas units.
    glm::vec2 referenceResolution{1080.0f, 1920.0f};
    /// 0: scale by the screen width, 1: by the height; between: a log blend.
    float matchWidthOrHeight = 0.0f;
    /// World-space canvases: the camera for pointer hits (empty: the main camera).
    Handle<CameraView> worldCamera;

    /// Screen pixels per canvas unit of a screen-space canvas at the current screen size.
    float scaleFactor() const;
    /// The outermost canvas this one is nested in (itself when it is a root).
    const Canvas* rootCanvas() const;
    Canvas* rootCanvas();
    bool isRootCanvas() const { return rootCanvas() == this; }
    /// The mode the tree draws in (the root canvas's).
    RenderMode effectiveRenderMode() const { return rootCanvas()->renderMode; }
    /// Camera for pointer hits on a world-space canvas; nullptr on screen space.
    const CameraView* eventCamera() const;
    RectTransform* rectTransform() const;

    /// Fits a screen-space root canvas to the screen and lays out its whole tree. Drawing and
    /// pointer dispatch call it every frame; call it after a change when reading layout at once.
    void UpdateLayout();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
