/*
 * Takes health off the drone on each hit, flashes its renderers while it lives and asks for its
 * destruction once health is used up. Hits come in through ApplyDamage, registered under a message
 * name, and the death goes out as the DestroyVehicle message, which the states controller
 * registers. That controller then calls GetVehicleMaterial for the look of the cubes. One stored
 * colour, read at start, is what each flash paints back.
 */
#include "game/vehicles/flying_object_damaged.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/core/messages.h"

namespace game {

namespace {
constexpr float kFlashSeconds = 0.5f;
const engine::Color kDamageColour(1.f, 0.f, 0.f, 1.f);

// Only the front entry counts: when it is unset the result is null, even if later entries are set.
template <class R>
R* First(const std::vector<engine::Ref<R>>& renderers) {
    return renderers.empty() ? nullptr : renderers.front().get();
}
}  // namespace

void FlyingObjectDamaged::Reflect(engine::Reflection<FlyingObjectDamaged>& r) {
    r.Field("health", &FlyingObjectDamaged::health)
        .Field("damageValue", &FlyingObjectDamaged::damageValue)
        .Field("vehicleRenderers", &FlyingObjectDamaged::vehicleRenderers)
        .Field("vehicleSkinRenderers", &FlyingObjectDamaged::vehicleSkinRenderers)
        .Field("originalColour", &FlyingObjectDamaged::originalColour)
        .Method(messages::kApplyDamage, &FlyingObjectDamaged::ApplyDamage);
}

std::string FlyingObjectDamaged::Validate() const {
    if (damageValue < 0) return "damageValue must not be negative, got " + std::to_string(damageValue);
    return {};
}

// The colour is read before a flash can change it. With no renderer to read from, originalColour
// keeps the value set as a field.
void FlyingObjectDamaged::Start() {
    if (engine::MeshRenderer* mesh = First(vehicleRenderers)) originalColour = mesh->material()->color();
    else if (engine::SkinnedMeshRenderer* skin = First(vehicleSkinRenderers)) originalColour = skin->material()->color();
}

void FlyingObjectDamaged::ApplyDamage(int damage) {
    if (dead_) return;
    engine::Debug::Log("Taking damage", this);
    // With damageValue 3 a hit of 10 takes 30, so 100 becomes 70. Health that is already 0 is left
    // alone, and the checks below then treat that first hit as fatal.
    if (health > 0.f) health -= static_cast<float>(damage * damageValue);
    // Only one flash may run, or the older one would paint the original colour back in the middle
    // of the newer. A fatal hit stops the flash and starts no other.
    if (flashCorountine.running()) StopRoutine(flashCorountine);
    if (health > 0.f) {
        flashCorountine = StartRoutine("FlashDamage", FlashDamage());
        return;
    }
    engine::Debug::Log("Is dead", this);
    // Set before the message goes out, so a hit that arrives while it is being handled returns at
    // the top.
    dead_ = true;
    SendMessage("DestroyVehicle");
}

// The result may be null, and DestroyVehicle passes it on to SpawnBlocks as it is.
std::shared_ptr<engine::Material> FlyingObjectDamaged::GetVehicleMaterial() const {
    if (engine::MeshRenderer* mesh = First(vehicleRenderers)) return mesh->material();
    engine::SkinnedMeshRenderer* skin = First(vehicleSkinRenderers);
    if (!skin) return nullptr;
    const auto& materials = skin->materials();
    if (materials.empty()) return nullptr;
    return materials.size() > 1 ? materials[1] : materials[0];
}

// The mesh renderers flash first, then the skinned ones, half a second each.
engine::Routine FlyingObjectDamaged::FlashDamage() {
    // A group without renderers is skipped along with its wait, so a drone with only skinned
    // renderers turns red at once; one with both kinds takes a full second.
    if (!vehicleRenderers.empty()) {
        PaintMeshes(kDamageColour);
        co_await engine::WaitForSeconds{kFlashSeconds};
        PaintMeshes(originalColour);
    }
    if (!vehicleSkinRenderers.empty()) {
        PaintSkins(kDamageColour);
        co_await engine::WaitForSeconds{kFlashSeconds};
        PaintSkins(originalColour);
    }
}

// One material per mesh renderer is coloured, while PaintSkins goes through all of a renderer's
// materials. Unset entries are skipped in both.
void FlyingObjectDamaged::PaintMeshes(engine::Color colour) {
    for (const auto& mesh : vehicleRenderers)
        if (mesh) mesh->material()->SetColor(colour);
}

void FlyingObjectDamaged::PaintSkins(engine::Color colour) {
    for (const auto& skin : vehicleSkinRenderers)
        if (skin)
            for (const auto& material : skin->materials()) material->SetColor(colour);
}

ENGINE_REGISTER_COMPONENT(FlyingObjectDamaged);

}  // namespace game
