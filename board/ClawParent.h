#pragma once
// The claw's grab zone: a trigger on the head. Pieces inside it are carried up by the next rise.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class CollectorMachine;

class ClawParent : public engine::Component {
public:
    engine::Handle<CollectorMachine> _claw;  ///< the owning claw

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
};
