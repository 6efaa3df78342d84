/*
 * Links a level's enemies to their manager and to the player. Awake registers the manager with the
 * Locator; Start then fills only the references still empty, gathers the enemies if none are
 * listed, and passes everything on through SetEnemies. The cube manager is not pushed to the
 * enemies: they are given this manager, which hands it out.
 */
#include "game/enemies/enemy_manager.h"

#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "game/core/locator.h"
#include "game/enemies/enemy.h"
#include "game/level/cube_pickup_manager.h"
#include "game/player/fps_player.h"

namespace game {

void EnemyManager::Reflect(engine::Reflection<EnemyManager>& r) {
    r.Field("player", &EnemyManager::player)
        .Field("enemies", &EnemyManager::enemies)
        .Field("cubeManager", &EnemyManager::cubeManager)
        .Method("FindCubeManager", &EnemyManager::FindCubeManager)
        .Method("FindEnemies", &EnemyManager::FindEnemies)
        .Method("SetEnemies", &EnemyManager::SetEnemies);
}

void EnemyManager::Awake() { Locator::Add(this); }

void EnemyManager::Start() {
    if (!player) player = Locator::Get<FPSPlayer>();
    if (!cubeManager) FindCubeManager();
    if (enemies.empty()) FindEnemies();
    SetEnemies();
}

int EnemyManager::Children() const { return transform()->childCount(); }

engine::Transform* EnemyManager::Item(int i) const { return transform()->GetChild(i); }

void EnemyManager::FindCubeManager() { cubeManager = Locator::Get<CubePickupManager>(); }

void EnemyManager::FindEnemies() {
    enemies.clear();
    for (Enemy* enemy : GetComponentsInChildren<Enemy>()) enemies.emplace_back(enemy);
}

void EnemyManager::SetEnemies() {
    if (!player) player = Locator::Get<FPSPlayer>();
    // Without a player the enemies still get their manager (their cubes drop) but nothing to chase.
    const engine::Collider* body = player ? player->GetComponent<engine::Collider>() : nullptr;
    for (const engine::Ref<Enemy>& enemy : enemies) {
        // An enemy that reports set() keeps the manager, target and bounds it has, so a repeated
        // call only reaches those not prepared yet.
        if (!enemy || enemy->set()) continue;
        enemy->_dependencies.manager = this;
        enemy->target = player ? player->transform() : nullptr;
        // A player without a collider gives default bounds, while the target is still assigned.
        enemy->targetBounds = body ? body->bounds() : engine::Bounds();
    }
}

ENGINE_REGISTER_COMPONENT(EnemyManager);

}  // namespace game
