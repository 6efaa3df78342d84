#pragma once
#include "engine/core/reflection.h"
#include "game/enemies/base_enemy_state_machine.h"

namespace game {

// Runs the enemy's current state once a frame: its enter handler on the first frame in it, then its update and
// transition; a state left runs its exit handler, and the next one begins on the next frame.
class EnemyStateMachine : public BaseEnemyStateMachine {
public:
    static void Reflect(engine::Reflection<EnemyStateMachine>& r) { r.Base<BaseEnemyStateMachine>(); }

    void Update() override;
};

}  // namespace game
