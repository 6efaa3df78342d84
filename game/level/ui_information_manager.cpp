/*
 * Publishes one information manager for the whole game to reach through Instance, and forwards the
 * skip button to the tutorial. Awake claims the instance slot if it is free and subscribes to
 * scene loads, which hide the skip button until something shows it again.
 */
#include "game/level/ui_information_manager.h"

#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "game/core/locator.h"

namespace game {

namespace {
// A function-local static is built on first use, so it is ready whichever source file asks for it
// first.
engine::Ref<UIInformationManager>& TheInstance() {
    static engine::Ref<UIInformationManager> instance;
    return instance;
}
// The constant exists only for its initializer, which registers the reset at start-up so that a
// runtime static reset empties the slot.
const bool kReset = engine::Runtime::RegisterStaticReset([] { TheInstance().reset(); });
}  // namespace

UIInformationManager* UIInformationManager::Instance() { return TheInstance().get(); }

void UIInformationManager::Reflect(engine::Reflection<UIInformationManager>& r) {
    r.Field("m_LevelText", &UIInformationManager::m_LevelText)
        .Field("m_TimerText", &UIInformationManager::m_TimerText)
        .Field("m_EnemyText", &UIInformationManager::m_EnemyText)
        .Field("m_HealthText", &UIInformationManager::m_HealthText)
        .Field("m_AmmoText", &UIInformationManager::m_AmmoText)
        .Field("m_LevelCompleteEnemyText", &UIInformationManager::m_LevelCompleteEnemyText)
        .Field("m_LevelCompleteTimerText", &UIInformationManager::m_LevelCompleteTimerText)
        .Field("m_LevelCompletedInTimeText", &UIInformationManager::m_LevelCompletedInTimeText)
        .Field("m_LevelCompleteWeaponText", &UIInformationManager::m_LevelCompleteWeaponText)
        .Field("SkipTutorialButton", &UIInformationManager::SkipTutorialButton)
        .Field("m_CongratsWeaponImage", &UIInformationManager::m_CongratsWeaponImage)
        .Method("SkipTutorial", &UIInformationManager::SkipTutorial);
}

void UIInformationManager::SkipTutorial() {
    // Found and called by name, so this file needs no tutorial header; outside the tutorial, with
    // none registered, nothing happens.
    if (engine::Behaviour* tutorial = Locator::GetByTypeName("TutorialManager"))
        engine::TypeRegistry::Call(*tutorial, "Skip", {});
}

// The tutorial shows the skip button again after its own scene has loaded.
void UIInformationManager::Awake() {
    // A later copy finds the slot taken and leaves it alone, but it still subscribes below for its
    // own skip button.
    if (!Instance()) TheInstance() = engine::Ref<UIInformationManager>(this);
    engine::SceneManager::sceneLoaded().Add(this, [this](engine::Scene&, engine::LoadSceneMode) {
        if (SkipTutorialButton) SkipTutorialButton->SetActive(false);
    });
}

ENGINE_REGISTER_COMPONENT(UIInformationManager);

}  // namespace game
