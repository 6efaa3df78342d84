/*
 * Gives pickups their shared contact handling, sounds and removal. Trigger and collision events
 * both pass through Touched, which calls the derived class's PickUpItem; Consume is there for
 * derived classes to finish a pickup. The class is abstract, so it is not registered as a
 * component here.
 */
#include "game/weapons/pickup.h"

#include "engine/audio/audio_source.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "game/core/locator.h"
#include "game/player/fps_player.h"
#include "game/weapons/player_weapons.h"

namespace game {

void Pickup::Reflect(engine::Reflection<Pickup>& r) {
    r.Field("removeOnUse", &Pickup::removeOnUse)
        .Field("weaponID", &Pickup::weaponID)
        .Field("weaponNumber", &Pickup::weaponNumber)
        .Field("pickupSound", &Pickup::pickupSound)
        .Field("fullSound", &Pickup::fullSound)
        .Method("PickUpItem", &Pickup::PickUpItem);
}

void Pickup::Start() {
    if (const FPSPlayer* body = Locator::Get<FPSPlayer>()) player = engine::Ref<engine::GameObject>(body->gameObject());
    playerWeapons = Locator::Get<PlayerWeapons>();
}

void Pickup::OnTriggerEnter(engine::Collider* other) { Touched(other->transform()); }

void Pickup::OnCollisionEnter(const engine::Collision& collision) { Touched(collision.transform()); }

// The toucher must be the player's own transform, so a collider on a child object does not count.
// If no FPSPlayer was found at Start, touches do nothing.
void Pickup::Touched(const engine::Transform* toucher) {
    if (player && toucher == player->transform() && TakenOnContact()) PickUpItem();
}

void Pickup::PlayAtPickup(const std::shared_ptr<engine::AudioClip>& clip) const {
    if (clip) engine::AudioSource::PlayClipAtPoint(clip, transform()->position(), kVolume);
}

void Pickup::Consume() {
    // Played at a point in the world, so the sound does not need a source on the object destroyed
    // next.
    PlayAtPickup(pickupSound);
    if (removeOnUse) engine::Object::Destroy(gameObject());
}

}  // namespace game
