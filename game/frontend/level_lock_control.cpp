/*
 * Hides the lock icons of unlocked levels in one pass, then idles until the saved flag is 1 again.
 * Start raises the flag so that the first Update makes a pass, and the pass lowers it.
 */
#include "game/frontend/level_lock_control.h"

#include "engine/services/player_prefs.h"
#include "game/core/locator.h"
#include "game/core/scene_management.h"
#include "game/level/launch_controller.h"

namespace game {

namespace {
constexpr const char* kLocksChanged = "locksChanged";
}

void LevelLockControl::Reflect(engine::Reflection<LevelLockControl>& r) { r.Field("locks", &LevelLockControl::locks); }

void LevelLockControl::Start() {
    launchController = engine::Ref<LaunchController>(Locator::Get<LaunchController>());
    engine::PlayerPrefs::SetInt(kLocksChanged, 1);
}

void LevelLockControl::Update() {
    if (!launchController || engine::PlayerPrefs::GetInt(kLocksChanged) != 1) return;
    const int menu = SceneManagement::MenuIndex();
    // With a menu index of -1, slot 1 reads 1 - 1 + 2, so "levelUnlocked2".
    for (int i = 0; i < static_cast<int>(locks.size()); ++i)
        if (locks[i] && (i == 0 || engine::PlayerPrefs::GetInt("levelUnlocked" + std::to_string(i + menu + 2)) == 1))
            locks[i]->SetActive(false);
    engine::PlayerPrefs::SetInt(kLocksChanged, 0);
}

ENGINE_REGISTER_COMPONENT(LevelLockControl);

}  // namespace game
