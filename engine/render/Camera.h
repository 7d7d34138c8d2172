#pragma once
// A view of the world drawn to the whole screen. The camera looks along its transform's +z with
// +y up (a camera at z = -10 sees objects at z = 0). Perspective cameras have a vertical field
// of view; orthographic ones a half height in world units. The screen size is Input::screenSize().
//
// Cameras draw by depth. A base camera clears (per clearFlags) and draws, then the cameras of
// its overlay stack draw on top in list order without clearing. Overlay cameras draw only
// through a stack; so does any camera listed in another enabled camera's stack.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Handle.h"
#include "engine/core/Layers.h"
#include "engine/ui/CameraView.h"

namespace engine {

class World;

/// Maps camera-space points (x right, y up, z forward, world units) to screen pixels.
struct CameraLens {
    bool orthographic = false;
    float pixelsPerUnit = 1.0f;   ///< orthographic: per world unit; perspective: per unit at z = 1
    glm::vec2 center{0.0f};       ///< screen centre, pixels
    float nearClip = 0.3f;
    float farClip = 1000.0f;

    /// Pixels (origin bottom-left) and z = distance along the view axis.
    glm::vec3 Project(const glm::vec3& cameraSpace) const {
        const float scale = orthographic ? pixelsPerUnit : pixelsPerUnit / cameraSpace.z;
        return {center.x + cameraSpace.x * scale, center.y + cameraSpace.y * scale, cameraSpace.z};
    }
    glm::vec3 Unproject(const glm::vec3& screen) const {
        const float scale = orthographic ? pixelsPerUnit : pixelsPerUnit / screen.z;
        return {(screen.x - center.x) / scale, (screen.y - center.y) / scale, screen.z};
    }
};

class Camera : public CameraView {
public:
    enum ClearFlags { SolidColor, Skybox, DepthOnly, Nothing };
    enum RenderType { Base, Overlay };

    bool orthographic = false;
    /// Vertical field of view, degrees.
    float fieldOfView = 60.0f;
    /// Half the visible height, world units (orthographic).
    float orthographicSize = 5.0f;
    /// Nearest and farthest distances drawn along the view axis, world units.
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    /// Lower draws first.
    float depth = 0.0f;
    /// Layers drawn (bit i: layer i).
    uint32_t cullingMask = Layers::kAll;
    /// RGBA 0..1, filled when clearFlags is SolidColor or Skybox.
    glm::vec4 backgroundColor{0.11f, 0.12f, 0.16f, 1.0f};
    ClearFlags clearFlags = SolidColor;
    RenderType renderType = Base;
    /// Overlay cameras drawn after this one, in order, without clearing.
    std::vector<Handle<Camera>> cameraStack;

    /// Cameras carry their pipeline data with them.
    bool hasRenderPipelineData() const { return true; }

    /// See CameraView::Main; nullptr when the current world has no enabled camera.
    static Camera* main();
    /// Enabled cameras of the current world in creation order.
    static std::vector<Camera*> allCameras();
    /// One camera's turn in a frame: a base camera clears (per its flags) before drawing.
    struct Pass {
        Camera* camera = nullptr;
        bool base = false;
    };
    /// The cameras of `world` in the order they draw: base cameras by depth (then creation),
    /// each followed by the enabled cameras of its overlay stack in list order.
    static std::vector<Pass> DrawOrder(const World& world);

    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const override;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screenWithDepth) const override;
    /// Viewport points: 0..1 across the screen, z = distance along the view axis.
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;

    int pixelWidth() const;
    int pixelHeight() const;
    /// Width over height.
    float aspect() const;
    /// World to camera space (rotation and translation of the transform; scale ignored).
    glm::mat4 worldToCameraMatrix() const;
    CameraLens lens() const;
};

}  // namespace engine
