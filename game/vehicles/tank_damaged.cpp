/*
 * Takes hits off the tank's health and shows them by painting its three renderers. A hit that
 * leaves health starts a red flash; a fatal one hands the health to TankStateController, whose
 * next Update sets the death state and calls TankDisabled. That paints the tank black and
 * schedules its removal. Start must run before the first hit, since it finds the renderers and
 * reads the colour that a flash restores.
 */
#include "game/vehicles/tank_damaged.h"

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "game/vehicles/attack_controller.h"
#include "game/vehicles/tank_state_controller.h"

namespace game {

namespace {
// Child index 0, `depth` levels down; null when the chain is shorter.
engine::Transform* FirstDescendant(engine::Transform* from, int depth) {
    // Depth 1 gives the first child and depth 3 the first child of the first child of the first
    // child. A null start comes back as null.
    for (; from && depth > 0; --depth) from = from->childCount() > 0 ? from->GetChild(0) : nullptr;
    return from;
}

engine::MeshRenderer* RendererOf(engine::Transform* t) {
    return t ? t->gameObject()->GetComponent<engine::MeshRenderer>() : nullptr;
}
}  // namespace

void TankDamaged::Reflect(engine::Reflection<TankDamaged>& r) {
    r.Field("health", &TankDamaged::health)
        .Field("damageDealt", &TankDamaged::damageDealt)
        .Field("tankRenderer", &TankDamaged::tankRenderer)
        .Field("cannonRenderer", &TankDamaged::cannonRenderer)
        .Field("barrelRenderer", &TankDamaged::barrelRenderer)
        .Field("OriginalColour", &TankDamaged::OriginalColour)
        .Field("tankRoot", &TankDamaged::tankRoot)
        .Method("ApplyDamage", &TankDamaged::ApplyDamage)
        .Method("TankDisabled", &TankDamaged::TankDisabled);
}

void TankDamaged::Start() {
    stateController_ = GetComponent<TankStateController>();
    if (!tankRoot) tankRoot = gameObject();
    if (!tankRenderer) tankRenderer = GetComponentInChildren<engine::MeshRenderer>();
    auto* turret = GetComponent<AttackController>();
    // A missing turret or head passes through both helpers as null, and Paint skips the renderers
    // that stay empty.
    engine::Transform* head = turret && turret->head ? turret->head->transform() : nullptr;
    if (!cannonRenderer) cannonRenderer = RendererOf(FirstDescendant(head, 1));
    if (!barrelRenderer) barrelRenderer = RendererOf(FirstDescendant(head, 3));
    // Read before any flash can turn the hull red. This one colour is later given back to the
    // cannon and barrel as well.
    if (tankRenderer) OriginalColour = tankRenderer->material()->color();
}

void TankDamaged::ApplyDamage(int damage) {
    engine::Debug::Log("Taking damage", this);
    // With damageDealt 2, a hit of 10 takes 100 down to 80. The last hit may push health below
    // zero; after that it no longer falls.
    if (health > 0.f) health -= static_cast<float>(damage) * static_cast<float>(damageDealt);
    // An older flash would end in the middle of the new one: after hits at 0 and 0.3 seconds, it
    // would restore the colour at 0.5 instead of 0.8. Stopping it before the death check also
    // keeps it from painting over the black.
    StopRoutine(flashCorountine);
    if (health <= 0.f) {
        // The state controller copies the health only in its Start, so death reaches it through
        // this write.
        if (stateController_) stateController_->health = health;
        return;
    }
    flashCorountine = StartRoutine("FlashDamage", FlashDamage());
}

// Called every frame of death; the first scheduled removal is the one that happens.
void TankDamaged::TankDisabled() {
    Paint(engine::Color::black());
    Destroy(tankRoot ? tankRoot.get() : gameObject(), kRemoveAfter);
}

engine::Routine TankDamaged::FlashDamage() {
    // The colour to restore comes from the hull, so without a hull renderer no part flashes.
    if (!tankRenderer) co_return;
    Paint(engine::Color::red());
    co_await engine::WaitForSeconds{kFlashSeconds};
    Paint(OriginalColour);
}

void TankDamaged::Paint(engine::Color colour) {
    for (engine::MeshRenderer* renderer : {tankRenderer.get(), cannonRenderer.get(), barrelRenderer.get()})
        if (renderer) renderer->material()->SetColor(colour);
}

ENGINE_REGISTER_COMPONENT(TankDamaged);

}  // namespace game
