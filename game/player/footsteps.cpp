/*
 * Chooses the player's step sounds and hands out landing clips. FootstepSfx plays one step for
 * each call, going first by what the walker is doing and by materialType only on plain ground; it
 * picks a list and that list's volume together, then one clip at random. LandClip only looks a
 * clip up and leaves the playing to its caller, so a new surface has to be added to both.
 */
#include "game/player/footsteps.h"

#include "engine/audio/audio_source.h"
#include "engine/core/assets.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "game/player/fps_rigid_body_walker.h"

namespace game {

void Footsteps::Reflect(engine::Reflection<Footsteps>& r) {
    r.Field("dirtSteps", &Footsteps::dirtSteps)
        .Field("dirtStepVol", &Footsteps::dirtStepVol)
        .Field("woodSteps", &Footsteps::woodSteps)
        .Field("woodStepVol", &Footsteps::woodStepVol)
        .Field("metalSteps", &Footsteps::metalSteps)
        .Field("metalStepVol", &Footsteps::metalStepVol)
        .Field("stoneSteps", &Footsteps::stoneSteps)
        .Field("stoneStepVol", &Footsteps::stoneStepVol)
        .Field("waterSounds", &Footsteps::waterSounds)
        .Field("waterSoundVol", &Footsteps::waterSoundVol)
        .Field("climbSounds", &Footsteps::climbSounds)
        .Field("climbSoundVol", &Footsteps::climbSoundVol)
        .Field("proneSteps", &Footsteps::proneSteps)
        .Field("proneStepVol", &Footsteps::proneStepVol)
        .Field("dirtLand", &Footsteps::dirtLand)
        .Field("woodLand", &Footsteps::woodLand)
        .Field("metalLand", &Footsteps::metalLand)
        .Field("stoneLand", &Footsteps::stoneLand)
        .Field("waterLand", &Footsteps::waterLand)
        .Method("FootstepSfx", &Footsteps::FootstepSfx);
}

void Footsteps::Start() { walker_ = engine::Ref<FPSRigidBodyWalker>(GetComponent<FPSRigidBodyWalker>()); }

void Footsteps::FootstepSfx() {
    if (!walker_) return;
    const Clips* list = nullptr;
    float volume = 1.f;
    // The order decides when several states hold at once: prone wins over climbing and climbing
    // over water. Water comes before the ground test, so a player wading on the bottom is heard in
    // the water.
    if (walker_->prone) {
        list = &proneSteps, volume = proneStepVol;
    } else if (walker_->climbing) {
        list = &climbSounds, volume = climbSoundVol;
    } else if (walker_->inWater) {
        list = &waterSounds, volume = waterSoundVol;
    } else if (walker_->grounded && engine::Time::time() > walker_->landStartTime + 0.3f) {
        // Steps stay silent in the air and for 0.3 s after a landing, so they do not sound over
        // the landing itself. A tag not named here counts as dirt, as it does in LandClip.
        if (materialType == "Wood") list = &woodSteps, volume = woodStepVol;
        else if (materialType == "Metal") list = &metalSteps, volume = metalStepVol;
        else if (materialType == "Stone") list = &stoneSteps, volume = stoneStepVol;
        else list = &dirtSteps, volume = dirtStepVol;
    }
    // There is no list when no state above applied, and an empty list would leave no valid index
    // for the pick below.
    if (!list || list->empty()) return;
    // The pick relies on Range leaving out its upper end: four clips give an index from 0 to 3.
    const auto& clip = (*list)[engine::Random::Range(0, static_cast<int>(list->size()))];
    engine::Camera* camera = engine::Camera::main();
    const engine::Vector3 at = camera ? camera->transform()->position() : transform()->position();
    if (clip) engine::AudioSource::PlayClipAtPoint(clip, at, volume);
}

std::shared_ptr<engine::AudioClip> Footsteps::LandClip(const std::string& surface) const {
    // Water is a surface tag here, whereas FootstepSfx takes it from the walker's inWater.
    if (surface == "Water") return waterLand;
    if (surface == "Wood") return woodLand;
    if (surface == "Metal") return metalLand;
    if (surface == "Stone") return stoneLand;
    return dirtLand;
}

ENGINE_REGISTER_COMPONENT(Footsteps);

}  // namespace game
