/*
 * Opens a level on the map shortly after the scene starts, when a saved flag asks for it. The
 * routine uses the overload of SetLevelSelected that makes no advert report, as no platform was
 * clicked.
 */
#include "game/frontend/level_selection_manager.h"

#include "engine/services/player_prefs.h"
#include "game/frontend/level_selected.h"

namespace game {

void LevelSelectionManager::Reflect(engine::Reflection<LevelSelectionManager>& r) {
    r.Field("levelSelectedList", &LevelSelectionManager::levelSelectedList)
        .Field("timeToWaitForZoom", &LevelSelectionManager::timeToWaitForZoom);
}

void LevelSelectionManager::Start() {
    if (engine::PlayerPrefs::GetInt("ComesFromMenu") != 1) return;
    timeToWaitForZoom = 0.1f;
    levelToZoom = engine::PlayerPrefs::GetInt("LevelToZoom");
    StartRoutine("ZoomInToLevel", ZoomInToLevel());
}

// After the last level there is none to zoom to.
engine::Routine LevelSelectionManager::ZoomInToLevel() {
    co_await engine::WaitForSeconds{timeToWaitForZoom};
    // Level numbers start at 1, so level 3 is slot 2; 0 or a number past the list ends the
    // routine.
    const int slot = levelToZoom - 1;
    if (slot < 0 || slot >= static_cast<int>(levelSelectedList.size()) || !levelSelectedList[slot]) co_return;
    levelSelectedList[slot]->SetLevelSelected(levelToZoom);
}

ENGINE_REGISTER_COMPONENT(LevelSelectionManager);

}  // namespace game
