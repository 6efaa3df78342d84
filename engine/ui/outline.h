#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/reflection_fwd.h"
#include "engine/math/color.h"

namespace engine {

// Draws the graphic on the same object again, offset in four directions, in the effect colour.
class Outline : public Behaviour {
public:
    Color effectColor{0.f, 0.f, 0.f, 0.5f};
    Vector2 effectDistance{1.f, -1.f};
    bool useGraphicAlpha = true;

    static void Reflect(Reflection<Outline>& r);
};

}  // namespace engine
