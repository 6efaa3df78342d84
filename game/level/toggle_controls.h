#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"

namespace game {

class TouchControls;

// Switches the touch rig "CF-Realistic" on or off from the saved "touch" setting (on when not 0).
class toggleControls : public engine::Behaviour {
public:
    static constexpr const char* kRig = "CF-Realistic";

    engine::Ref<TouchControls> myController;
    engine::Ref<engine::GameObject> cfController;
    int touchControl = 0;
    int mobileDevice = 0;

    static void Reflect(engine::Reflection<toggleControls>& r);

    void Start() override;
    void OnGUI() override;
};

}  // namespace game
