/*
 * Turns a touch or a "PickUpItem" call into health for the player. Trigger and collision events
 * both pass through Touched, which lets only objects tagged Player reach PickUpItem; a call by
 * name skips that tag check. The player comes from the Locator in Start, and without one a pickup
 * does nothing.
 */
#include "game/player/health_pickup.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "game/core/format.h"
#include "game/core/locator.h"
#include "game/player/fps_player.h"

namespace game {

void HealthPickup::Reflect(engine::Reflection<HealthPickup>& r) {
    r.Field("healthToAdd", &HealthPickup::healthToAdd)
        .Field("removeOnUse", &HealthPickup::removeOnUse)
        .Field("pickupSound", &HealthPickup::pickupSound)
        .Field("fullSound", &HealthPickup::fullSound)
        .Field("healthPickupReticle", &HealthPickup::healthPickupReticle)
        .Method("PickUpItem", &HealthPickup::PickUpItem);
}

std::string HealthPickup::Validate() const {
    if (!(healthToAdd >= 0.f)) return "healthToAdd must not be negative, got " + Format::Number(healthToAdd);
    return {};
}

void HealthPickup::Start() {
    player = Locator::Get<FPSPlayer>();
    myTransform = engine::Ref<engine::Transform>(transform());
}

void HealthPickup::PickUpItem() {
    if (!player) return;
    // Only a player at full health is turned away; one at 90 of 100 still uses up the whole item,
    // even if healthToAdd is 25.
    if (player->hitPoints >= player->maximumHitPoints) {
        if (fullSound) engine::AudioSource::PlayClipAtPoint(fullSound, transform()->position(), kVolume);
        return;
    }
    player->HealPlayer(healthToAdd);
    // Played at a world position, not from a source on this object, which the next line may
    // destroy.
    if (pickupSound) engine::AudioSource::PlayClipAtPoint(pickupSound, transform()->position(), kVolume);
    if (removeOnUse) engine::Object::Destroy(gameObject());
}

void HealthPickup::OnTriggerEnter(engine::Collider* other) { Touched(other); }

void HealthPickup::OnCollisionEnter(const engine::Collision& collision) { Touched(collision.collider()); }

void HealthPickup::Touched(const engine::Component* toucher) {
    if (toucher && toucher->CompareTag("Player")) PickUpItem();
}

ENGINE_REGISTER_COMPONENT(HealthPickup);

}  // namespace game
