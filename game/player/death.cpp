/*
 * Answers whatever enters the trigger by its tag: an enemy is sent the Die message, while for the
 * player the fall is reported to the save-life script and the save-me panel is opened.
 */
#include "game/player/death.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "game/core/locator.h"
#include "game/frontend/ui_manager.h"
#include "game/player/fps_player.h"
#include "game/player/save_life_script.h"

namespace game {

void Death::Reflect(engine::Reflection<Death>&) {}

void Death::Start() {
    UI = Locator::Get<UIManager>();
    player = Locator::Get<FPSPlayer>();
}

void Death::OnTriggerEnter(engine::Collider* other) {
    if (other->CompareTag("Enemy")) other->gameObject()->SendMessage("Die");
    if (!other->CompareTag("Player") || !player || !UI) return;
    // The fall is reported before the panel becomes active, so it is already known when the
    // panel's OnEnable runs. If the button is of another type, the panel still opens.
    if (auto* saveLife = dynamic_cast<SaveLifeScript*>(UI->m_SaveLifeButton.get())) saveLife->FallingDown();
    if (UI->saveMe) UI->saveMe->gameObject()->SetActive(true);
    engine::Debug::Log("<color=blue> Save popup actived it due to falling </color>", other);
}

ENGINE_REGISTER_COMPONENT(Death);

}  // namespace game
