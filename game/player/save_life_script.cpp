/*
 * Runs the ways out of the panel. Enabling it finds the player and starts the guard that SaveLife
 * and DontSave wait for; the video path does not check the guard, and its answer ends in the same
 * Continue as the button. Continuing and declining both set the time scale back to 1 and switch
 * the panel off, and KillPlayer chooses which scene to load.
 */
#include "game/player/save_life_script.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "game/core/locator.h"
#include "game/core/scene_management.h"
#include "game/core/wait_for_real_seconds.h"
#include "game/frontend/ui_manager.h"
#include "game/player/fps_player.h"
#include "game/publisher/kvad_manager.h"
#include "game/weapons/power_up.h"

namespace game {

namespace {
constexpr float kFullHealth = 100.f;
}  // namespace

void SaveLifeScript::Reflect(engine::Reflection<SaveLifeScript>& r) {
    r.Field("saveText", &SaveLifeScript::saveText)
        .Method("SaveLife", &SaveLifeScript::SaveLife)
        .Method("watchvideo", &SaveLifeScript::watchvideo)
        .Method("DontSave", &SaveLifeScript::DontSave)
        .Method("KillPlayer", &SaveLifeScript::KillPlayer)
        .Method("FallingDown", &SaveLifeScript::FallingDown);
}

void SaveLifeScript::Start() {
    UI = Locator::Get<UIManager>();
    if (saveText) saveText->text = kCaption;
}

void SaveLifeScript::OnEnable() {
    player = Locator::Get<FPSPlayer>();
    // The flag is still true from the last time the panel was open, so without this a press would
    // get through at once.
    m_SafeGuard = false;
    StartRoutine("SafeGuard", SafeGuard());
    if (saveText) saveText->text = kCaption;
}

void SaveLifeScript::OnDisable() { videoPending_ = false; }

// Real time, so a frozen game still lets the guard open.
engine::Routine SaveLifeScript::SafeGuard() {
    co_await WaitForRealSeconds{1.f};
    m_SafeGuard = true;
}

void SaveLifeScript::SaveLife() {
    if (m_SafeGuard) Continue();
}

// The answer may come after the panel closed; then there is nothing left to continue.
void SaveLifeScript::watchvideo() {
    videoPending_ = true;
    KVADManager::ShowVideo([self = engine::Ref<SaveLifeScript>(this)] { self->Continue(); }, this);
}

void SaveLifeScript::Continue() {
    // Continue switches the panel off at its end, so a second answer stops here and does not raise
    // the ads count again.
    if (!gameObject()->activeInHierarchy() || !player) return;
    if (m_FellDown) {
        player->ReturnToStart();
        m_FellDown = false;
    }
    player->ReenableCamera();
    // Only the missing part is asked for: with 30 hit points left, 100 - 30 = 70.
    player->HealPlayer(kFullHealth - player->hitPoints);
    player->hitPoints = kFullHealth;  // exactly, whatever rounding the sum above left
    if (UI) UI->SetAdsCount(UI->AdsCount() + 1);
    // This also runs OnDisable, which is what clears videoPending_ after an answered video.
    gameObject()->SetActive(false);
    engine::Time::SetTimeScale(1.f);
}

void SaveLifeScript::DontSave() {
    if (!m_SafeGuard) return;
    engine::Time::SetTimeScale(1.f);
    KillPlayer();
    gameObject()->SetActive(false);
}

void SaveLifeScript::KillPlayer() {
    // The handler is reached by its name, so renaming it breaks this without a compile error.
    if (player) player->gameObject()->SendMessage("Die");
    PowerUp::NoPowerUp();
    if (PowerUp::GetNoPowerUp()) {
        PowerUp::PlayerDied();
        SceneManagement::Load(scenes::kLevelSelect);
    } else {
        PowerUp::Reset();
        SceneManagement::Load(SceneManagement::Index());
    }
}

ENGINE_REGISTER_COMPONENT(SaveLifeScript);

}  // namespace game
