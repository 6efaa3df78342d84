#pragma once
#include "engine/math/color.h"

namespace game {

// The level fade the player makes a copy of: it fades in from a colour, or fades to it and reloads the level.
class ILevelLoadFade {
public:
    virtual ~ILevelLoadFade() = default;
    virtual void FadeAndLoadLevel(engine::Color fadeColor, float fadeLength, bool fadeIn) = 0;
};

}  // namespace game
