#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/reflection.h"

namespace game {

class FPSRigidBodyWalker;

// Surface sounds of the player's steps and landings, chosen by the tag of what is under the feet.
class Footsteps : public engine::Behaviour {
public:
    using Clips = std::vector<std::shared_ptr<engine::AudioClip>>;

    Clips dirtSteps, woodSteps, metalSteps, stoneSteps, waterSounds, climbSounds, proneSteps;
    float dirtStepVol = 1.f, woodStepVol = 1.f, metalStepVol = 1.f, stoneStepVol = 1.f, waterSoundVol = 1.f;
    float climbSoundVol = 1.f, proneStepVol = 1.f;
    std::shared_ptr<engine::AudioClip> dirtLand, woodLand, metalLand, stoneLand, waterLand;
    std::string materialType;  // the surface under the feet

    static void Reflect(engine::Reflection<Footsteps>& r);

    // One step's sound at the camera, from the list the walker's state and the surface choose.
    void FootstepSfx();
    // The landing clip for a surface tag (dirt for an unknown one); null when that clip is not set.
    std::shared_ptr<engine::AudioClip> LandClip(const std::string& surface) const;

    void Start() override;

private:
    engine::Ref<FPSRigidBodyWalker> walker_;
};

}  // namespace game
