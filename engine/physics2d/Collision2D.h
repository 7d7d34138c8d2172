#pragma once
// What a collision hook receives: the other party and the first contact, seen from the side
// that receives it.

#include <glm/glm.hpp>

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

struct Collision2D {
    Collider2D* collider = nullptr;       ///< the other party's collider
    GameObject* gameObject = nullptr;     ///< the other party's object
    Rigidbody2D* rigidbody = nullptr;     ///< the other party's body, nullptr when it is static
    Collider2D* ownCollider = nullptr;    ///< the receiving side's collider
    Rigidbody2D* ownRigidbody = nullptr;  ///< the receiving side's body, nullptr when static
    glm::vec2 normal{0.0f};               ///< unit world normal of the first contact, pointing from
                                          ///< the other collider toward the receiving one
    glm::vec2 point{0.0f};                ///< world point of the first contact
    int contactCount = 0;                 ///< contact points when the pair began touching (0 on exit)
    glm::vec2 relativeVelocity{0.0f};     ///< other party's velocity minus the receiver's, m/s, at the
                                          ///< contact point as the pair began touching
    float relativeSpeed = 0.0f;           ///< length of relativeVelocity, m/s
};

}  // namespace engine
