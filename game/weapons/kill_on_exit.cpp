/*
 * When a collider tagged Player leaves the trigger, sends FallingDown to the save-life button and
 * activates the save-me object, each only if the UIManager found at Start has it.
 */
#include "game/weapons/kill_on_exit.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "game/frontend/ui_manager.h"

namespace game {

void KillOnExit::Reflect(engine::Reflection<KillOnExit>&) {}

void KillOnExit::Start() { UI = UIManager::instance(); }

void KillOnExit::OnTriggerExit(engine::Collider* other) {
    if (!other->CompareTag("Player") || !UI) return;
    if (UI->m_SaveLifeButton) UI->m_SaveLifeButton->SendMessage("FallingDown");
    if (UI->saveMe) UI->saveMe->gameObject()->SetActive(true);
}

ENGINE_REGISTER_COMPONENT(KillOnExit);

}  // namespace game
