#pragma once
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/assets.h"
#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"

namespace game {

// The older gold pickup (content knows it as "_GoldPickup"): the player walking into it banks its value
// under "Currency".
class GoldPickup : public engine::Behaviour {
public:
    static constexpr const char* kCurrencyKey = "Currency";

    std::shared_ptr<engine::AudioClip> GoldSound;
    int GoldValue = 1;

    static void Reflect(engine::Reflection<GoldPickup>& r);

    void OnTriggerEnter(engine::Collider* other) override;

private:
    bool taken_ = false;  // a second collider of the player entering pays nothing
};

}  // namespace game
