/*
 * Turns a kill into a burst of cubes: SpawnBlocks plays the explosion, wakes idle cubes from the
 * pool and creates the shortfall from the template. Awake fills the pool from the children of
 * poolTransform, and created cubes join it, so later bursts can reuse them. Both paths point a
 * cube back at this manager before it is activated and colour it from the same texture.
 */
#include "game/level/cube_pickup_manager.h"

#include "engine/core/transform.h"
#include "engine/math/random.h"
#include "game/core/locator.h"
#include "game/level/cube_pickup.h"
#include "game/level/point_system_manager.h"

namespace game {

namespace {
// Dead enemies' textures are laid out as 64 x 32 cells in 8 x 8 blocks; only some blocks hold the body's colours.
constexpr int kCellsWide = 64, kCellsHigh = 32, kBlockCells = 8;

engine::Color SampleColor(const engine::Texture2D* texture) {
    if (!texture) return engine::Color::white();
    const int cellWidth = texture->width() / kCellsWide;
    const int cellHeight = texture->height() / kCellsHigh;
    const int draw = engine::Random::Range(0, 3);
    // The draw leads to row 0, 1 or 3; row 2 is skipped. With a 128 x 64 texture a cell is 2 x 2
    // pixels, so row 1, column 2 with offsets 3 and 5 gives cell 19, 13 and reads pixel 38, 26.
    const int row = draw == 2 ? 3 : draw;
    const int column = row == 0 ? engine::Random::Range(1, 3) : engine::Random::Range(0, row == 1 ? 4 : 6);
    const int cellX = column * kBlockCells + engine::Random::Range(0, kBlockCells);
    const int cellY = row * kBlockCells + engine::Random::Range(0, kBlockCells);
    return texture->GetPixel(cellX * cellWidth, cellY * cellHeight);
}
}  // namespace

void CubePickupManager::Reflect(engine::Reflection<CubePickupManager>& r) {
    r.Field("poolTransform", &CubePickupManager::poolTransform)
        .Field("CubeTemplate", &CubePickupManager::CubeTemplate)
        .Field("pickupSound", &CubePickupManager::pickupSound)
        .Field("explosionSound", &CubePickupManager::explosionSound)
        .Method("PlaySound", &CubePickupManager::PlaySound);
}

void CubePickupManager::Awake() {
    Locator::Overwrite(this);
    audioSource = gameObject()->GetComponent<engine::AudioSource>();
    if (!poolTransform) return;
    for (int i = 0; i < poolTransform->childCount(); ++i) {
        auto* cube = poolTransform->GetChild(i)->gameObject()->GetComponent<CubePickup>();
        pool.emplace_back(cube);
        if (cube) cube->manager = this;
    }
}

void CubePickupManager::Start() {
    Player();
    PointSystem();
}

engine::Behaviour* CubePickupManager::Player() {
    // Looked up again on each call until found, then kept; Start calls this just to fill the
    // reference early.
    if (!player) player = Locator::GetByTypeName("FPSPlayer");
    return player.get();
}

PointSystemManager* CubePickupManager::PointSystem() {
    if (!pointSystem) pointSystem = Locator::Get<PointSystemManager>();
    return pointSystem.get();
}

void CubePickupManager::PlaySound() {
    if (audioSource && pickupSound) audioSource->PlayOneShot(pickupSound);
}

void CubePickupManager::SpawnBlocks(engine::Vector3 position, const std::shared_ptr<engine::Material>& material,
                                    int count) {
    Player();
    if (audioSource && explosionSound) audioSource->PlayOneShot(explosionSound);
    const engine::Texture2D* texture = material ? material->mainTexture.get() : nullptr;
    int placed = ActivateInactive(position, texture, count);
    // With a count of 10 and 7 idle cubes, placed starts at 7 and this loop creates 3. A failed
    // creation ends the burst and leaves the placed cubes as they are.
    for (; placed < count; ++placed) {
        CubePickup* cube = CreateCube();
        if (!cube) return;
        cube->ActivateCube(position, SampleColor(texture));
    }
}

int CubePickupManager::ActivateInactive(engine::Vector3 position, const engine::Texture2D* texture, int count) {
    int placed = 0;
    for (auto& cube : pool) {
        if (placed >= count) break;
        // Empty entries and cubes still active are passed over, so a new burst does not restart a
        // cube from an earlier one.
        if (!cube || cube->gameObject()->activeSelf()) continue;
        cube->ActivateCube(position, SampleColor(texture));
        ++placed;
    }
    return placed;
}

// A template without a cube on it adds nothing, so a bad template cannot fill the level with objects.
CubePickup* CubePickupManager::CreateCube() {
    engine::GameObject* copy = CubeTemplate.Instantiate(poolTransform.get());
    if (!copy) return nullptr;
    auto* cube = copy->GetComponent<CubePickup>();
    if (!cube) {
        engine::Object::Destroy(copy);
        return nullptr;
    }
    pool.emplace_back(cube);
    cube->manager = this;
    return cube;
}

ENGINE_REGISTER_COMPONENT(CubePickupManager);

}  // namespace game
