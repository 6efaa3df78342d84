/*
 * Loads the six shipped levels one after another in a single engine runtime and checks each
 * against its own scene objects. The two helpers turn a balance list and a subtree of the scene
 * into sets of base-class pointers, so that equality means neither side has an object the other
 * lacks. The same pass then compares the enemy count with the level's goal and asks the navigation
 * mesh for a path to each enemy. The levels share one runtime and one log capture, so state left
 * by one is present when the next loads.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/content/content.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/math/vector_math.h"
#include "engine/nav/nav_mesh.h"
#include "game/core/scene_management.h"
#include "game/enemies/enemy_weapon.h"
#include "game/level/level_balance_manager.h"
#include "game/level/time_manager.h"
#include "game/player/fps_rigid_body_walker.h"
#include "game/player/health_pickup.h"
#include "game/player/stats.h"
#include "game/weapons/ammo_pickup_c17.h"

using namespace engine;

namespace {

// Collects the T components below the named object, passing true so that inactive children count
// too. A parent that does not exist gives an empty set rather than a failure, so a caller that
// needs objects must check for them separately.
template <typename T>
std::set<const Behaviour*> InChildren(const char* parent) {
    std::set<const Behaviour*> found;
    if (GameObject* root = GameObject::Find(parent))
        for (T* c : root->GetComponentsInChildren<T>(true)) found.insert(c);
    return found;
}

// Order and duplicates are lost in the set: a list naming one pickup twice still matches. An unset
// entry becomes a null pointer, which the scene side does not contain, so the comparison fails.
std::set<const Behaviour*> Listed(const std::vector<Ref<Behaviour>>& list) {
    std::set<const Behaviour*> found;
    for (const auto& entry : list) found.insert(entry.get());
    return found;
}

// Every level scene, loaded after the menu as the game does: it loads without a content or logged error, its
// balance lists name exactly the level's ammunition and health pickups, enemy guns and enemy health, its goals
// count its enemies, and the navigation mesh carries the player from the start to every enemy.
TEST(LevelScenes, BalanceListsGoalsAndNavigationMatchEachLevel) {
    Runtime rt;
    LogCapture log;
    std::string error;
    ASSERT_TRUE(Content::Install(error)) << error;
    SceneManager::LoadScene(0);
    ASSERT_TRUE(rt.RunUntil([] { return game::SceneManagement::Name() == "Menu"; }, 10.f));
    for (int n = 1; n <= 6; ++n) {
        const std::string name = "Level" + std::to_string(n);
        SCOPED_TRACE(name);
        SceneManager::LoadScene(name);
        rt.RunFrames(2);
        ASSERT_EQ(game::SceneManagement::Name(), name);
        EXPECT_EQ(Content::errorCount(), 0);
        // The capture is created before the loop and is not reset in it, so an error logged in one
        // level also fails this check in the levels after it.
        EXPECT_EQ(log.Count(LogType::Error), 0);

        auto* balance = Object::FindObjectOfType<game::LevelBalanceManager>();
        ASSERT_NE(balance, nullptr);
        EXPECT_EQ(Listed(balance->ammoPickupsC17), InChildren<game::AmmoPickupC17>("Pickups"));
        EXPECT_EQ(Listed(balance->healthPickups), InChildren<game::HealthPickup>("Pickups"));
        // Checks both directions: Level 1 must have no health packs, and Levels 2 to 6 must have
        // at least one.
        EXPECT_EQ(balance->healthPickups.empty(), n == 1) << "health packs from Level 2 on";
        EXPECT_EQ(Listed(balance->enemiesWeapon), InChildren<game::EnemyWeapon>("EnemyManager"));
        EXPECT_EQ(Listed(balance->enemiesStats), InChildren<game::Stats>("EnemyManager"));
        EXPECT_EQ(balance->ridigBodyWalker.get(), Object::FindObjectOfType<game::FPSRigidBodyWalker>());
        // The set comparison above would also pass with both sides empty, for example without a
        // Pickups object, so the list must hold something.
        EXPECT_FALSE(balance->ammoPickupsC17.empty());

        Transform* enemies = GameObject::Find("EnemyManager")->transform();
        // Goals are indexed from zero: Level 1 reads entry 0 and Level 6 entry 5. Direct children
        // are counted, so each enemy has to sit immediately under EnemyManager.
        EXPECT_EQ(enemies->childCount(), game::TimeManager::Instance()->Enemies(n - 1));
        const Vector3 start = Object::FindObjectOfType<game::FPSRigidBodyWalker>()->transform()->position();
        for (int i = 0; i < enemies->childCount(); ++i) {
            Transform* enemy = enemies->GetChild(i);
            SCOPED_TRACE(enemy->gameObject()->name);
            NavMeshPath path;
            // The query starts one unit below the walker's position. A failure ends the whole test
            // here, because the checks below read the path's last corner.
            ASSERT_TRUE(NavMesh::CalculatePath(start - Vector3(0.f, 1.f, 0.f), enemy->position(), NavMesh::AllAreas,
                                               path));
            EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
            EXPECT_LT(VectorMath::Distance(path.corners().back(), enemy->position()), 1.f);
        }
    }
}

}  // namespace
