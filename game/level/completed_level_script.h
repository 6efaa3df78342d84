#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"

namespace game {

class LaunchController;
class UIManager;

// The end-of-level buttons: try again, or on to the next level.
class CompletedLevelScript : public engine::Behaviour {
public:
    engine::Ref<LaunchController> launchController;
    engine::Ref<UIManager> managerUI;
    engine::Ref<engine::GameObject> m_LevelSelectCanvas;

    static void Reflect(engine::Reflection<CompletedLevelScript>& r);

    void TryAgain();
    void NextLevel();

    void Start() override;
};

}  // namespace game
