#pragma once
#include "engine/math/mathf.h"

namespace game {

// One turn of a bob wave: advance the phase and wrap it at a full circle; true when it wrapped.
inline bool AdvanceBob(float& phase, float by) {
    phase += by;
    if (phase <= 2.f * engine::Mathf::PI) return false;
    phase -= 2.f * engine::Mathf::PI;
    return true;
}

}  // namespace game
