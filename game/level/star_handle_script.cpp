/*
 * Chooses a star's sprite each time its object is enabled, by comparing the current difficulty
 * highlight with the star's index; without the manager or the image the sprite stays as it is.
 */
#include "game/level/star_handle_script.h"

#include "engine/core/game_object.h"
#include "game/level/dynamic_difficulty_manager.h"

namespace game {

void StarHandleScript::Reflect(engine::Reflection<StarHandleScript>& r) {
    r.Field("m_StarIndex", &StarHandleScript::m_StarIndex)
        .Field("m_GreyStar", &StarHandleScript::m_GreyStar)
        .Field("m_GoldStar", &StarHandleScript::m_GoldStar);
}

void StarHandleScript::Awake() { m_ThisStar = engine::Ref<engine::Image>(gameObject()->GetComponent<engine::Image>()); }

void StarHandleScript::OnEnable() {
    auto* ladder = DynamicDifficultyManager::Instance();
    if (!ladder || !m_ThisStar) return;
    // An equal highlight already earns gold: for index 2, a highlight of 1 gives grey and 2 or 3
    // give gold.
    m_ThisStar->sprite = ladder->GetDifficultyHighlight() < m_StarIndex ? m_GreyStar : m_GoldStar;
}

ENGINE_REGISTER_COMPONENT(StarHandleScript);

}  // namespace game
