#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"

namespace game {

class GetVelocity;
class TankAIController;
class TankStateController;

// On a tank's root: hands the tank what its template cannot hold, the level's player and cube manager. The
// tank's components live on the root's child 1.
class GetTankReferences : public engine::Behaviour {
public:
    engine::Ref<GetVelocity> _gv;
    engine::Ref<TankStateController> _tsc;
    engine::Ref<TankAIController> _taic;

    static void Reflect(engine::Reflection<GetTankReferences>& r);

    void SetTankReferences();

    // The scene's player exists by the first frame, so a tank placed in a level wires itself.
    void Start() override { SetTankReferences(); }
};

}  // namespace game
