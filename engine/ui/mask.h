#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/reflection_fwd.h"

namespace engine {

// Clips drawing and pointer hits of everything below to this object's rect.
class Mask : public Behaviour {
public:
    bool showMaskGraphic = true;

    static void Reflect(Reflection<Mask>& r);
};

}  // namespace engine
