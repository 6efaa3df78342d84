#pragma once
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/content/template.h"
#include "engine/core/assets.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/types.h"
#include "engine/render/material.h"

namespace game {

class CubePickup;
class PointSystemManager;

// The level's pool of currency cubes: every kill bursts ten of them out of the dead enemy's colours.
class CubePickupManager : public engine::Behaviour {
public:
    static constexpr int CubesPerEnemy = 10;

    engine::Ref<engine::Behaviour> player;  // the FPSPlayer, found by class name
    engine::Ref<PointSystemManager> pointSystem;
    engine::Ref<engine::Transform> poolTransform;  // parent of the pooled cubes
    engine::Template CubeTemplate;  // new cubes when the pool runs short
    std::shared_ptr<engine::AudioClip> pickupSound;
    std::shared_ptr<engine::AudioClip> explosionSound;
    std::vector<engine::Ref<CubePickup>> pool;  // empty entries for pooled children without a cube
    engine::Ref<engine::AudioSource> audioSource;

    static void Reflect(engine::Reflection<CubePickupManager>& r);

    // Called by whatever dies; a material without a readable texture gives white cubes.
    void SpawnBlocks(engine::Vector3 position, const std::shared_ptr<engine::Material>& material,
                     int count = CubesPerEnemy);
    void PlaySound();
    // Looked up when missing: the point system's scene arrives after the level's first frame.
    PointSystemManager* PointSystem();
    engine::Behaviour* Player();

    void Awake() override;
    void Start() override;

private:
    int ActivateInactive(engine::Vector3 position, const engine::Texture2D* texture, int count);
    CubePickup* CreateCube();
};

}  // namespace game
