/*
 * Pays the gold into the saved currency once, when a collider tagged Player enters, then hides the
 * object and lets its sound finish before destroying it.
 */
#include "game/level/gold_pickup.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/services/player_prefs.h"

namespace game {

void GoldPickup::Reflect(engine::Reflection<GoldPickup>& r) {
    r.Field("GoldSound", &GoldPickup::GoldSound).Field("GoldValue", &GoldPickup::GoldValue);
}

void GoldPickup::OnTriggerEnter(engine::Collider* other) {
    if (taken_ || !other || !other->gameObject()->CompareTag("Player")) return;
    // Set before paying, since the object lives on for the clip's length and can be entered again.
    taken_ = true;
    auto* source = gameObject()->GetComponent<engine::AudioSource>();
    if (source && GoldSound) source->PlayOneShot(GoldSound);
    engine::PlayerPrefs::SetInt(kCurrencyKey, engine::PlayerPrefs::GetInt(kCurrencyKey) + GoldValue);
    if (auto* renderer = gameObject()->GetComponent<engine::Renderer>()) renderer->SetEnabled(false);
    // The audio source sits on this object, so destroying it at once would cut the sound off.
    engine::Object::Destroy(gameObject(), GoldSound ? GoldSound->length : 0.f);
}

static const bool kRegistered = engine::TypeRegistry::Register<GoldPickup>("_GoldPickup");

}  // namespace game
