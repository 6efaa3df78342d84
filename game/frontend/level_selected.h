#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"

namespace game {

class UIManager;

// The click target on one platform of the level-select map.
class LevelSelected : public engine::Behaviour {
public:
    engine::Ref<UIManager> UI;  // looked up on the first click
    int level = 1;
    bool isLocked = true;

    static void Reflect(engine::Reflection<LevelSelected>& r);

    // Reports the click to the advert placement by this platform's name, then opens the level.
    void SetLevelSelected();
    // Opens that level, without an advert report.
    void SetLevelSelected(int levelToZoom);
    void UnlockLevel() { isLocked = false; }
    bool GetState() const { return isLocked; }

    // Ignored while the power-up screen shows.
    void OnMouseDown() override;
};

}  // namespace game
