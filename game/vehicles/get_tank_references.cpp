/*
 * Wires a tank to the objects of its level when SetTankReferences is called directly or by
 * message. It first collects the components on this object and on one of its children, then hands
 * them the player and the cube manager found in the scene. A missing component is logged and
 * skipped, and the rest is still wired.
 */
#include "game/vehicles/get_tank_references.h"

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "game/core/get_velocity.h"
#include "game/level/cube_pickup_manager.h"
#include "game/vehicles/tank_ai_controller.h"
#include "game/vehicles/tank_state_controller.h"

namespace game {

namespace {
// Counted from 0, so this is the second child; the child count must be above 1 before it is
// fetched.
constexpr int kComponentsChild = 1;
// The level's player carries the tag on two objects and the second is the one to fight; a level that tags
// only one gets that one.
constexpr size_t kPlayerIndex = 1;
}  // namespace

void GetTankReferences::Reflect(engine::Reflection<GetTankReferences>& r) {
    r.Field("_gv", &GetTankReferences::_gv)
        .Field("_tsc", &GetTankReferences::_tsc)
        .Field("_taic", &GetTankReferences::_taic)
        .Method("SetTankReferences", &GetTankReferences::SetTankReferences);
}

void GetTankReferences::SetTankReferences() {
    _gv = GetComponent<GetVelocity>();
    engine::Transform* tank =
        transform()->childCount() > kComponentsChild ? transform()->GetChild(kComponentsChild) : nullptr;
    _tsc = tank ? tank->gameObject()->GetComponent<TankStateController>() : nullptr;
    _taic = tank ? tank->gameObject()->GetComponent<TankAIController>() : nullptr;
    engine::Debug::Log("Setting Tank References", this);
    // The order of this list decides which player is taken, and the log below shows each name with
    // its index.
    const std::vector<engine::GameObject*> players = engine::GameObject::FindGameObjectsWithTag("Player");
    for (size_t i = 0; i < players.size(); ++i)
        engine::Debug::Log("name: " + players[i]->name + ", index: " + std::to_string(i), this);
    // Three tagged objects give index 1, a single one gives min(1, 0), so index 0. The empty case
    // is tested first because size() - 1 would wrap round to a huge value.
    engine::GameObject* player = players.empty() ? nullptr : players[std::min(kPlayerIndex, players.size() - 1)];
    // Without a player the existing player references stay as they were, and a missing GetVelocity
    // or TankStateController is not logged.
    if (player) {
        if (_gv) _gv->player = player->GetComponent<engine::Rigidbody>();
        else engine::Debug::Log("GetVelocity component not found", this);
        if (_tsc) _tsc->player = player;
        else engine::Debug::Log("TankStateController component not found", this);
    }
    engine::GameObject* cubes = engine::GameObject::Find("CubePickupManager");
    // When no cube manager is found this stores null, replacing an earlier reference.
    if (_taic) _taic->CubeManager = cubes ? cubes->GetComponent<CubePickupManager>() : nullptr;
    else engine::Debug::Log("Tank AI Controller component not found", this);
}

ENGINE_REGISTER_COMPONENT(GetTankReferences);

}  // namespace game
