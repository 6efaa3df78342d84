#pragma once
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "game/player/i_pain_fade.h"

namespace engine {
class RawImage;
}

namespace game {

// The red flash over the whole screen when the player is hurt: the texture in the colour, fading out. The
// player makes a copy for every hit, so the copy removes itself once faded.
class PainFade : public engine::Behaviour, public IPainFade {
public:
    engine::Ref<engine::GameObject> painFadeObj;  // the object that shows the overlay; its own when empty

    static void Reflect(engine::Reflection<PainFade>& r);

    void FadeIn(engine::Color color, std::shared_ptr<engine::Texture2D> fadeTexture, float fadeLength) override;

private:
    engine::RawImage* MakeOverlay(engine::GameObject* holder, engine::Color color,
                                  const std::shared_ptr<engine::Texture2D>& texture);
    engine::Routine Fade(engine::Ref<engine::RawImage> overlay, float fadeLength);
};

}  // namespace game
