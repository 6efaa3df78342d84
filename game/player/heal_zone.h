#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"

namespace game {

class FPSPlayer;

// A volume that heals the player standing in it, a little at a time, up to a limit per visit.
class HealZone : public engine::Behaviour {
public:
    float heal = 1.f;
    float delay = 0.175f;
    bool hasALimit = true;
    float limit = 50.f;
    bool removeAfterUse = true;

    float healTime = 0.f;
    engine::Ref<FPSPlayer> player;
    float hitPointsAtStart = 0.f;
    bool hasEntered = false;
    bool limitReached = false;

    static void Reflect(engine::Reflection<HealZone>& r);
    std::string Validate() const;

    void Start() override;
    void OnTriggerStay(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

private:
    void CheckLimit();
};

}  // namespace game
