#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace game {

class LevelSelected;

// Zooms straight to a level when the player arrives from a result screen ("ComesFromMenu" 1).
class LevelSelectionManager : public engine::Behaviour {
public:
    std::vector<engine::Ref<LevelSelected>> levelSelectedList;
    float timeToWaitForZoom = 0.1f;
    int levelToZoom = 0;

    static void Reflect(engine::Reflection<LevelSelectionManager>& r);

    void Start() override;

private:
    engine::Routine ZoomInToLevel();
};

}  // namespace game
