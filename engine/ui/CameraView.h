#pragma once
// What the UI needs of a camera: mapping between world points and screen pixels. The drawing
// module's Camera implements it; the UI module stays free of drawing code.

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class CameraView : public Component {
public:
    /// Screen pixels (origin bottom-left, y up); z is the distance along the view axis.
    virtual glm::vec3 WorldToScreenPoint(const glm::vec3& world) const = 0;
    /// Inverse of WorldToScreenPoint: z of the argument is the distance along the view axis.
    virtual glm::vec3 ScreenToWorldPoint(const glm::vec3& screenWithDepth) const = 0;

    /// The first enabled camera of `world` whose object is tagged "MainCamera", else the first
    /// enabled camera (creation order); nullptr when there is none.
    static CameraView* Main(const World& world);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
