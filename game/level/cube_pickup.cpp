/*
 * Takes one collectable cube through its life: ActivateCube places and throws it, Update draws it
 * to the player once it is near, and OnCollect or the timer switches it off. The object is
 * deactivated, not destroyed, so ActivateCube can use it again and sets position, velocity and
 * timer afresh each time. A collected cube adds one to BlockCurrency and turns to its manager for
 * sound and points.
 */
#include "game/level/cube_pickup.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/random.h"
#include "engine/math/vector_math.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/locator.h"
#include "game/level/block_currency.h"
#include "game/level/cube_pickup_manager.h"
#include "game/level/point_system_manager.h"

namespace game {

namespace {
const engine::Vector3 kChestHeight{0.f, 0.5f, 0.f};

float SquaredDistance(engine::Vector3 a, engine::Vector3 b) { return engine::VectorMath::SqrMagnitude(a - b); }
}  // namespace

void CubePickup::Reflect(engine::Reflection<CubePickup>& r) {
    r.Field("lifetime", &CubePickup::lifetime)
        .Field("grabDistance", &CubePickup::grabDistance)
        .Field("pickUpDistance", &CubePickup::pickUpDistance)
        .Field("flySpeed", &CubePickup::flySpeed)
        .Field("forwardSpeed", &CubePickup::forwardSpeed)
        .Field("m_UpForce", &CubePickup::m_UpForce)
        .Field("m_OutwardForce", &CubePickup::m_OutwardForce)
        .Method("OnCollect", &CubePickup::OnCollect);
}

void CubePickup::Awake() { TakeDependencies(); }

// Fills only what is still missing, so it can run in Awake and again on each activation, when a
// player absent earlier may be found.
void CubePickup::TakeDependencies() {
    if (!material)
        if (auto* renderer = gameObject()->GetComponent<engine::MeshRenderer>()) material = renderer->material();
    if (!rigidbody) rigidbody = gameObject()->GetComponent<engine::Rigidbody>();
    if (!box) box = gameObject()->GetComponent<engine::BoxCollider>();
    if (!player) player = Locator::GetByTypeName("FPSPlayer");
}

void CubePickup::ActivateCube(engine::Vector3 position, engine::Color color) {
    TakeDependencies();
    if (material) material->SetColor(color);
    // One spread serves both axes: with a = -1, b = 0, spread 0.5 and height 1, the cube appears
    // at position + (-0.5, 1, 0).
    const float spread = engine::Random::Range(0.1f, 1.f);
    const float height = engine::Random::Range(0.25f, 2.5f);
    const int a = engine::Random::Range(-1, 1), b = engine::Random::Range(-1, 1);
    transform()->SetPosition(position + engine::Vector3(a * spread, height, b * spread));
    // Replaces any lifetime set from outside. curTimer is the moment of expiry, not the time left.
    lifetime = static_cast<float>(engine::Random::Range(5, 10));
    curTimer = engine::Time::time() + lifetime;
    gameObject()->SetActive(true);
    if (!rigidbody) return;
    // Speed left from an earlier use would otherwise add to the new throw.
    rigidbody->SetVelocity(engine::Vector3(0.f));
    const int fx = engine::Random::Range(-m_OutwardForce, m_OutwardForce);
    const int fy = engine::Random::Range(m_UpForce, 2 * m_UpForce);
    const int fz = engine::Random::Range(-m_OutwardForce, m_OutwardForce);
    rigidbody->AddForce(engine::Vector3(static_cast<float>(fx), static_cast<float>(fy), static_cast<float>(fz)));
    if (player) rigidbody->SetVelocity(rigidbody->velocity() + player->transform()->forward() * forwardSpeed);
}

void CubePickup::Update() {
    // Expiry comes first, so a cube whose time is up is not collected by this update, however near
    // it is.
    if (engine::Time::time() >= curTimer) {
        gameObject()->SetActive(false);
        return;
    }
    if (!player) return;
    const engine::Vector3 here = transform()->position();
    const engine::Vector3 feet = player->transform()->position();
    const engine::Vector3 chest = feet + kChestHeight;
    // The grab range is measured from the feet, but the flight aims at the chest, where the
    // pick-up distance is measured. Velocity is replaced on each update in range, so the cube
    // follows a moving player. Distances are compared squared: 2 within 3 is tested as 4 < 9.
    if (rigidbody && SquaredDistance(here, feet) < grabDistance * grabDistance)
        rigidbody->SetVelocity(engine::VectorMath::Normalize(chest - here) * flySpeed);
    if (SquaredDistance(here, chest) < pickUpDistance * pickUpDistance) OnCollect();
}

// The cube goes into the balance even without a manager; only the sound and the points need one.
void CubePickup::OnCollect() {
    gameObject()->SetActive(false);
    BlockCurrency::Add(1);
    if (!manager) return;
    manager->PlaySound();
    if (PointSystemManager* points = manager->PointSystem()) points->SetEnemyBlockPoints();
}

ENGINE_REGISTER_COMPONENT(CubePickup);

}  // namespace game
