#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"
#include "engine/gui/gui_style.h"
#include "engine/math/types.h"

namespace game {

class LaunchController;
class UIManager;

// The older level button: clicked, it loads its level when that level is unlocked (level 1 always is).
// The digit at the end of its object's name is the level.
class LevelButton : public engine::Behaviour {
public:
    static constexpr const char* kFont = "Minecrafter";

    engine::Ref<UIManager> managerUI;
    engine::Ref<LaunchController> launchController;
    std::string LevelToLoad;  // the object's name when empty
    float offsetx = -0.7f;
    float offsety = -0.4f;
    engine::GUIStyle LevelStyle;
    engine::Vector2 offset{0.f};
    engine::Vector3 pos{0.f};
    bool OvantPro = false;

    static void Reflect(engine::Reflection<LevelButton>& r);

    // The unlock key of the level this button loads.
    std::string UnlockKey() const;

    void Start() override;
    void OnMouseDown() override;
};

}  // namespace game
