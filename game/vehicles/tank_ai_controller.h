#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"
#include "engine/render/mesh_renderer.h"

namespace game {

class AttackController;
class CubePickupManager;
class TankIdle;
class TankMovement;
class TankStateController;

// Runs the actions of the tank's current state every frame.
class TankAIController : public engine::Behaviour {
public:
    // Indices into audioFX.
    static constexpr int kIdlingClip = 0, kShotClip = 1, kTurretClip = 2, kDrivingClip = 3;

    engine::Ref<TankStateController> _tankStateController;
    engine::Ref<TankIdle> _tankIdle;
    engine::Ref<AttackController> _attackController;
    engine::Ref<TankMovement> _tankMovement;
    engine::Ref<engine::GameObject> player;
    std::vector<std::shared_ptr<engine::AudioClip>> audioFX;
    engine::Ref<engine::AudioSource> idleSound;
    engine::Ref<CubePickupManager> CubeManager;
    engine::Ref<engine::MeshRenderer> meshRenderer;  // the hull: its colours make the death cubes
    int32_t deathCubes = 10;                          // cubes burst out once when the tank dies

    static void Reflect(engine::Reflection<TankAIController>& r);
    std::string Validate() const;

    void SetNotMovingSound() { PlayLooped(kIdlingClip); }
    // Gives the tank's sound source that clip unless it has it, and plays it unless it plays.
    void PlayLooped(int clipIndex);
    // Null for a missing index.
    std::shared_ptr<engine::AudioClip> Clip(int index) const;

    void Start() override;
    void Update() override;

private:
    void Act();
    void BurstIntoCubes();

    bool burst_ = false;
};

}  // namespace game
