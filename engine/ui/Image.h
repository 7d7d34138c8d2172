#pragma once
// A filled UI shape over its RectTransform's rectangle: rectangle, rounded rectangle or circle
// (an ellipse fitting the rectangle), with a colour and a partial fill for bars and cool-downs.

#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
public:
    enum Shape { Rectangle, RoundedRectangle, Circle };
    enum FillMethod { Horizontal, Vertical, Radial360 };
    /// fillOrigin values: Horizontal uses Left/Right, Vertical Bottom/Top, Radial360 all four.
    enum FillOrigin { Left = 0, Right = 1, Bottom = 0, Top = 1, RadialBottom = 0, RadialRight = 1,
                      RadialTop = 2, RadialLeft = 3 };

    Shape shape = Rectangle;
    /// Corner radius of a rounded rectangle, canvas units.
    float cornerRadius = 24.0f;
    /// Part shown, 0..1 (1: the whole shape).
    float fillAmount = 1.0f;
    FillMethod fillMethod = Horizontal;
    /// Side (or, radial, the direction from the centre) the fill grows from; see FillOrigin.
    int fillOrigin = 0;
    /// Radial fills: grow clockwise.
    bool fillClockwise = true;
};

}  // namespace engine
