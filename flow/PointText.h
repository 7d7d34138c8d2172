#pragma once
// Pooled floating text of the battle: damage numbers, critical hits (with "!" on their own
// canvas), heals ("+n" in green) and short labels in a caller-given colour. The caller fills
// pointValue or pointString and calls an initialiser; the text rises, slowing to a stop, fades
// and returns itself to the pool. A life timer returns it at the latest 1 s after its last
// initialisation.
//
// The showing is stepped by Update from the frame after its initialisation on; its end (the
// return to the pool) is left to a routine started with it, so that the text goes back at the
// same point of the frame as when a routine stepped it. A text initialised again while showing
// runs the new showing as a routine beside the first, as every showing once did.

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class PointText : public engine::Component {
    /// One rise and fade: a quarter turn of the counter rising, then one fading.
    struct Showing {
        float counter = 0.0f;  // radians
        bool rising = true;    // else fading
        bool faded = false;    // the fade is over: the text is to be returned
    };
    // Stepped every frame: first, next to the base class's fields.
    Showing showing_;
    bool showingActive_ = false;  // between an initialisation and the return (or hiding)
    uint64_t begunFrame_ = 0;     // frame of that initialisation: its first step ran inside it

public:
    // Read every frame of a showing: kept together, next to the base class's fields, so that a
    // frame's step touches as few cache lines of the object as it can.
    float simulationSpeed = 0.0f;                      ///< rise and fade speed of the current showing, per second
    float UpwardSpeed = 2.0f;                          ///< rise speed at the start of the rise, world units per second
    int alpha = 1;                                     ///< start of the fade formula (1: opaque to clear)
    float _counter = 0.0f;                             ///< life timer, scaled seconds
    engine::Handle<engine::Text> pointText;            ///< label on the normal canvas

    glm::vec4 _color{1.0f, 1.0f, 1.0f, 1.0f};          ///< RGBA of normal numbers and labels
    glm::vec4 _criticalColor{1.0f, 0.78f, 0.1f, 1.0f};  ///< RGBA of critical numbers
    engine::Handle<engine::Text> pointCriticalText;    ///< label on the critical canvas
    glm::vec2 randomSpeed{2.0f, 2.6f};                 ///< range (x to y) each showing's speed is drawn from, per second
    engine::Handle<engine::GameObject> pointCanvas;    ///< the normal canvas
    engine::Handle<engine::GameObject> criticalCanvas; ///< the critical canvas
    int pointValue = 0;                                ///< number to show, set by the caller
    std::string pointString;                           ///< label to show, set by the caller
    std::vector<engine::Handle<engine::Image>> imageList;  ///< images faded with the text

    /// Shows pointValue: red when `isEnemy`, else with "!" on the critical canvas when
    /// `criticalActive`, else in _color.
    void PointInit(bool criticalActive, bool isEnemy);
    /// Shows pointString in _color on the normal canvas.
    void PointInitString();
    /// Shows "+" and pointValue in green on the normal canvas, at the current simulationSpeed.
    void PointInitHealth();
    /// Destroys the text object 4 s later (for a text made outside the pool).
    void SelfDestroy();
    /// Returns the object to the pool.
    void Despawn();

    void Update() override;
    void OnDisable() override;

private:
    void Begin();
    void ShowNormalCanvas();
    /// One frame of `showing`: moves the text up, or fades it.
    void Step(Showing& showing);
    /// Returns the text at the end of the stepped showing.
    engine::Routine ReturnWhenFaded();
    /// A further showing begun while one runs, stepped by itself.
    engine::Routine ExtraShowing();
    void SetImageAlpha(float value);
};
