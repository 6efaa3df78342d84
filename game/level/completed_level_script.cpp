/*
 * Handles two buttons that both set the time scale back to 1 before anything else. TryAgain
 * reloads the current scene, while NextLevel compares the level index with the launch controller's
 * level count to choose between hiding this object and loading the level select scene.
 */
#include "game/level/completed_level_script.h"

#include "engine/core/time.h"
#include "game/core/locator.h"
#include "game/core/scene_management.h"
#include "game/frontend/ui_manager.h"
#include "game/level/launch_controller.h"

namespace game {

void CompletedLevelScript::Reflect(engine::Reflection<CompletedLevelScript>& r) {
    r.Field("m_LevelSelectCanvas", &CompletedLevelScript::m_LevelSelectCanvas)
        .Method("TryAgain", &CompletedLevelScript::TryAgain)
        .Method("NextLevel", &CompletedLevelScript::NextLevel);
}

void CompletedLevelScript::Start() {
    launchController = Locator::Get<LaunchController>();
    managerUI = Locator::Get<UIManager>();
}

void CompletedLevelScript::TryAgain() {
    engine::Time::SetTimeScale(1.f);
    SceneManagement::Load(SceneManagement::Index());
}

void CompletedLevelScript::NextLevel() {
    engine::Time::SetTimeScale(1.f);
    // Start may have found nothing in the registry, so a missing reference is looked up again
    // here.
    if (!managerUI) managerUI = Locator::Get<UIManager>();
    if (!managerUI) return;
    if (!launchController) launchController = Locator::Get<LaunchController>();
    const int levels = launchController ? launchController->levelCount() : 0;
    // With 10 levels, index 9 only hides this object and index 10 loads level select. Without a
    // launch controller the count is 0.
    if (SceneManagement::LevelIndex() < levels) gameObject()->SetActive(false);
    else SceneManagement::Load(scenes::kLevelSelect);
}

ENGINE_REGISTER_COMPONENT(CompletedLevelScript);

}  // namespace game
