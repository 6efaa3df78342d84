#pragma once
#include <cstdint>
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/assets.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "game/weapons/weapon_id.h"

namespace game {

class PlayerWeapons;

// What weapon and ammunition pickups share: the player who takes them by touching them or by the use ray
// (the message "PickUpItem"), the weapon set they fill, and their sounds.
class Pickup : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> player;
    engine::Ref<PlayerWeapons> playerWeapons;
    bool removeOnUse = true;
    WeaponID weaponID = WeaponID::Unarmed;
    int32_t weaponNumber = 0;
    std::shared_ptr<engine::AudioClip> pickupSound, fullSound;

    static constexpr float kVolume = 0.75f;

    static void Reflect(engine::Reflection<Pickup>& r);

    virtual void PickUpItem() = 0;

    void Start() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

protected:
    // Whether a touch takes the pickup; the use ray always does.
    virtual bool TakenOnContact() const { return true; }
    void PlayAtPickup(const std::shared_ptr<engine::AudioClip>& clip) const;
    // The pickup sound, and the pickup gone when it is used up.
    void Consume();

private:
    void Touched(const engine::Transform* toucher);
};

}  // namespace game
