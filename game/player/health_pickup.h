#pragma once
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/assets.h"
#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"

namespace game {

class FPSPlayer;

// A health item taken by touch or by the use ray (the message "PickUpItem"); at full health it stays.
class HealthPickup : public engine::Behaviour {
public:
    float healthToAdd = 25.f;
    bool removeOnUse = true;
    std::shared_ptr<engine::AudioClip> pickupSound, fullSound;
    std::shared_ptr<engine::Sprite> healthPickupReticle;
    engine::Ref<FPSPlayer> player;
    engine::Ref<engine::Transform> myTransform;

    static constexpr float kVolume = 0.75f;

    static void Reflect(engine::Reflection<HealthPickup>& r);
    std::string Validate() const;

    void PickUpItem();

    void Start() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    void Touched(const engine::Component* toucher);
};

}  // namespace game
