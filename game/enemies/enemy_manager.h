#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"

namespace engine {
class Transform;
}

namespace game {

class CubePickupManager;
class Enemy;
class FPSPlayer;

// The parent of every enemy of a level: its child count is the number still alive, which the level end and
// the radar read. It hands each enemy the player as its target.
class EnemyManager : public engine::Behaviour {
public:
    engine::Ref<FPSPlayer> player;
    std::vector<engine::Ref<Enemy>> enemies;
    engine::Ref<CubePickupManager> cubeManager;

    static void Reflect(engine::Reflection<EnemyManager>& r);

    int Children() const;
    engine::Transform* Item(int i) const;
    CubePickupManager* CubeManager() const { return cubeManager.get(); }
    void FindCubeManager();
    // Every active enemy among the descendants.
    void FindEnemies();
    // Gives each enemy not prepared yet this manager, the player as target and the player's bounds.
    void SetEnemies();

    void Awake() override;
    void Start() override;
};

}  // namespace game
