#pragma once
// Shows the text labels under its object with a fade: every enable fades them in over 0.25 s,
// holds them for waitingTime seconds, fades them out over 0.25 s and hides the object.

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

class SelfSmoothClose : public engine::Component {
public:
    float waitingTime = 1.0f;                      ///< hold between the fades, scaled seconds
    glm::vec4 opaqueColor{1.0f, 1.0f, 1.0f, 1.0f};       ///< RGBA of the labels while shown
    glm::vec4 transparentColor{1.0f, 1.0f, 1.0f, 0.0f};  ///< RGBA of the labels when faded out
    std::vector<engine::Handle<engine::Text>> allChildText;  ///< labels on this object and below, found at creation

    void OnCreate() override;
    void OnEnable() override;

private:
    engine::Routine ShowAndClose();
    engine::Routine Fade(glm::vec4 from, glm::vec4 to);
    void Paint(const glm::vec4& color);
};
