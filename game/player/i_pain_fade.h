#pragma once
#include <memory>

#include "engine/math/color.h"

namespace engine {
class Texture2D;
}

namespace game {

// The red overlay the player makes a copy of for every hit: it shows the texture in the colour and fades out.
class IPainFade {
public:
    virtual ~IPainFade() = default;
    virtual void FadeIn(engine::Color color, std::shared_ptr<engine::Texture2D> fadeTexture, float fadeLength) = 0;
};

}  // namespace game
