/*
 * Turns a click on a map platform into a level choice for the level-select manager. The click
 * handler calls the overload without arguments, which reports to the advert service and then
 * passes the platform's own level to the other one.
 */
#include "game/frontend/level_selected.h"

#include "engine/core/game_object.h"
#include "game/core/locator.h"
#include "game/frontend/named_members.h"
#include "game/frontend/new_level_select_manager.h"
#include "game/frontend/ui_manager.h"

namespace game {

void LevelSelected::Reflect(engine::Reflection<LevelSelected>& r) {
    // The cast picks the overload to register, since the bare name would be ambiguous.
    r.Field("level", &LevelSelected::level)
        .Field("isLocked", &LevelSelected::isLocked)
        .Method("SetLevelSelected", static_cast<void (LevelSelected::*)()>(&LevelSelected::SetLevelSelected))
        .Method("UnlockLevel", &LevelSelected::UnlockLevel);
}

void LevelSelected::SetLevelSelected() {
    if (engine::Behaviour* ads = NamedMembers::Service("ShowADManager"))
        engine::TypeRegistry::Call(*ads, "ClickEvent", engine::Value(gameObject()->name));
    SetLevelSelected(level);
}

void LevelSelected::SetLevelSelected(int levelToZoom) {
    if (NewLevelSelectManager* manager = NewLevelSelectManager::instance()) manager->SetLevel(levelToZoom);
}

void LevelSelected::OnMouseDown() {
    if (!UI) UI = engine::Ref<UIManager>(Locator::Get<UIManager>());
    // A missing manager or canvas counts as not showing, so the click goes through.
    if (!UI || !UI->m_PowerUpCanvas || !UI->m_PowerUpCanvas->activeSelf()) SetLevelSelected();
}

ENGINE_REGISTER_COMPONENT(LevelSelected);

}  // namespace game
