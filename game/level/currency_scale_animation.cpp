/*
 * Starts the clip once, when the object awakes; an object without an Animation component is left
 * alone.
 */
#include "game/level/currency_scale_animation.h"

#include "engine/animation/animation.h"
#include "engine/core/game_object.h"

namespace game {

void CurrencyScaleAnimation::Awake() {
    if (auto* animation = gameObject()->GetComponent<engine::Animation>()) animation->Play("CubesAmount");
}

ENGINE_REGISTER_COMPONENT(CurrencyScaleAnimation);

}  // namespace game
