/*
 * Keeps the helicopter's health and shows each hit by colouring its materials red for a moment.
 * Start finds the renderers and records the original colours; ApplyDamage then either restarts the
 * flash or, with no health left, calls BlockyExplosion, which spawns the cubes and removes the
 * object. The flash and the explosion share the material and colour lists, matched by index.
 */
#include "game/vehicles/helicopter_damage.h"

#include <algorithm>

#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/core/locator.h"
#include "game/level/cube_pickup_manager.h"

namespace game {

namespace {
engine::SkinnedMeshRenderer* RendererOn(const char* objectName) {
    engine::GameObject* go = engine::GameObject::Find(objectName);
    return go ? go->GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
}

// The turret's own material, or null when its renderer has none.
engine::Material* TurretMaterial(engine::SkinnedMeshRenderer* turret) {
    // Calling front on an empty list is undefined, so the count is checked first.
    if (!turret || turret->sharedMaterials().empty()) return nullptr;
    return turret->materials().front().get();
}
}  // namespace

void HelicopterDamage::Reflect(engine::Reflection<HelicopterDamage>& r) {
    r.Field("health", &HelicopterDamage::health)
        .Field("cubePickUpManager", &HelicopterDamage::cubePickUpManager)
        .Field("helicopterSkinnedRenderer", &HelicopterDamage::helicopterSkinnedRenderer)
        .Field("turretSkinnedRenderer", &HelicopterDamage::turretSkinnedRenderer)
        .Field("helicopterOriginalColors", &HelicopterDamage::helicopterOriginalColors)
        .Field("turretOriginalColor", &HelicopterDamage::turretOriginalColor)
        .Method("ApplyDamage", &HelicopterDamage::ApplyDamage)
        .Method("BlockyExplosion", &HelicopterDamage::BlockyExplosion)
        .Method("SetMaterialDamageColor", &HelicopterDamage::SetMaterialDamageColor)
        .Method("SetMaterialOriginalColor", &HelicopterDamage::SetMaterialOriginalColor);
}

void HelicopterDamage::Start() {
    if (!cubePickUpManager) cubePickUpManager = Locator::Get<CubePickupManager>();
    // Must run before CaptureColors, which reads the materials of the renderers found here.
    FindRenderers();
    CaptureColors();
}

void HelicopterDamage::FindRenderers() {
    if (!helicopterSkinnedRenderer) helicopterSkinnedRenderer = RendererOn("Helicopter_obj");
    if (!turretSkinnedRenderer) turretSkinnedRenderer = RendererOn("Turret_gun");
}

// The flash writes this helicopter's own copies of its materials, so another one sharing them stays as it is.
void HelicopterDamage::CaptureColors() {
    if (helicopterSkinnedRenderer) helicopterMaterials = helicopterSkinnedRenderer->materials();
    // Colours given beforehand are kept. Captured ones follow the order of the materials, so one
    // index serves both lists.
    if (helicopterOriginalColors.empty())
        for (const auto& material : helicopterMaterials) helicopterOriginalColors.push_back(material->color());
    if (engine::Material* turret = TurretMaterial(turretSkinnedRenderer.get())) turretOriginalColor = turret->color();
}

// Hits after the death blow do nothing: one burst of cubes per helicopter.
void HelicopterDamage::ApplyDamage(int damage) {
    if (dead_) return;
    // From 1000, hits of 300 leave 700, 400, 100 and then -200, and the fourth sets off the
    // explosion.
    if (health > 0.f) health -= static_cast<float>(damage);
    // Without this the earlier flash would end the later one too soon: after hits at 0 s and 0.3
    // s, the first would restore the colours at 0.5 s instead of 0.8 s.
    if (flashCorountine.running()) StopRoutine(flashCorountine);
    if (health <= 0.f) BlockyExplosion();
    else flashCorountine = StartRoutine("FlashDamage", FlashDamage());
}

engine::Routine HelicopterDamage::FlashDamage() {
    // The body's renderer decides for both parts: without it the turret does not flash either.
    if (!helicopterSkinnedRenderer) co_return;
    SetMaterialDamageColor();
    co_await engine::WaitForSeconds{kFlashSeconds};
    SetMaterialOriginalColor();
}

void HelicopterDamage::SetMaterialDamageColor() {
    if (engine::Material* turret = TurretMaterial(turretSkinnedRenderer.get())) turret->SetColor(engine::Color::red());
    for (const auto& material : helicopterMaterials)
        if (material) material->SetColor(engine::Color::red());
}

void HelicopterDamage::SetMaterialOriginalColor() {
    if (engine::Material* turret = TurretMaterial(turretSkinnedRenderer.get())) turret->SetColor(turretOriginalColor);
    // A colour list given beforehand may differ in length from the materials, so the shorter one
    // sets the limit and the index stays inside both.
    const size_t restored = std::min(helicopterMaterials.size(), helicopterOriginalColors.size());
    for (size_t i = 0; i < restored; ++i)
        if (helicopterMaterials[i]) helicopterMaterials[i]->SetColor(helicopterOriginalColors[i]);
}

void HelicopterDamage::BlockyExplosion() {
    // Set here and not in ApplyDamage, so a direct call to this public method also makes later
    // hits count for nothing.
    dead_ = true;
    // ApplyDamage may have stopped a flash halfway with the materials still red, and the cubes are
    // handed these same materials, so the colours go back first.
    SetMaterialOriginalColor();
    // With no manager the helicopter is removed without cubes.
    if (cubePickUpManager)
        for (const auto& material : helicopterMaterials)
            cubePickUpManager->SpawnBlocks(transform()->position(), material);
    Destroy(gameObject());
}

ENGINE_REGISTER_COMPONENT(HelicopterDamage);

}  // namespace game
