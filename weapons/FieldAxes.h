#pragma once
// The battlefield's axes as the player sees them: `up` toward the enemies' gates and `across` to
// the right. Rules written in screen terms (the enemy gun's range rectangle and wall reach, the
// gurz ball's roll up the field) measure along these. They come from the field camera (the enemy
// spawner's, turned a quarter on this field); without one they are the world's y and x.

#include <glm/glm.hpp>

struct FieldAxes {
    glm::vec3 across{1.0f, 0.0f, 0.0f};  ///< screen right, unit vector
    glm::vec3 up{0.0f, 1.0f, 0.0f};      ///< screen up, unit vector

    /// The axes of the field camera in use.
    static FieldAxes Current();
    /// Offset of `to` from `from` along `across`, world units.
    float Across(glm::vec3 from, glm::vec3 to) const { return glm::dot(to - from, across); }
    /// Offset of `to` from `from` along `up`, world units.
    float Up(glm::vec3 from, glm::vec3 to) const { return glm::dot(to - from, up); }
};
