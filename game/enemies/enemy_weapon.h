#pragma once
#include "engine/core/reflection.h"
#include "engine/math/types.h"
#include "game/enemies/base_enemy_weapon.h"

namespace engine {
class GameObject;
}

namespace game {

// A soldier's gun: one Fire starts a burst of hitscan shots (or arrows) at the player, each off by a random
// error, damaging what it hits by that object's layer.
class EnemyWeapon : public BaseEnemyWeapon {
public:
    static void Reflect(engine::Reflection<EnemyWeapon>& r);

    // Starts a shot, or the next one of a burst.
    void Fire();
    void FireOneShot();
    bool RaycastShot(engine::Vector3 to);
    bool FireArrow(engine::Vector3 to);
    void PlayAudio();

    void Start() override;
    void Update() override;
    void LateUpdate() override;
};

}  // namespace game
