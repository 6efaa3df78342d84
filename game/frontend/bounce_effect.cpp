/*
 * Decides on frames with stick input whether the player is walking into a wall. Start finds the
 * player, the walker and the joystick; Update turns the stick into a world direction, which both
 * box casts then use, and combines their results. The answer and the wall's normal stay in fields
 * for others to read.
 */
#include "game/frontend/bounce_effect.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion_math.h"
#include "engine/physics/physics.h"
#include "game/core/locator.h"
#include "game/frontend/i_game_play_hud.h"
#include "game/frontend/named_members.h"
#include "game/frontend/ui_manager.h"

namespace game {

void BounceEffect::Reflect(engine::Reflection<BounceEffect>& r) {
    r.Field("isBouncing", &BounceEffect::isBouncing)
        .Field("boxCollision", &BounceEffect::boxCollision)
        .Field("stairCollision", &BounceEffect::stairCollision)
        .Field("normal", &BounceEffect::normal)
        .Field("direction", &BounceEffect::direction)
        .Field("joystick", &BounceEffect::joystick)
        .Field("player", &BounceEffect::player)
        .Field("physics", &BounceEffect::physics)
        .Field("offset", &BounceEffect::offset)
        .Field("distance", &BounceEffect::distance)
        .Field("layerMask", &BounceEffect::layerMask)
        .Field("boxCastPosition", &BounceEffect::boxCastPosition)
        .Field("boxCastSize", &BounceEffect::boxCastSize)
        .Field("stairboxCastPosition", &BounceEffect::stairboxCastPosition)
        .Field("stairboxCastSize", &BounceEffect::stairboxCastSize);
}

engine::Vector3 BounceEffect::position() const { return transform()->position(); }

engine::CapsuleCollider* BounceEffect::capsule() const {
    // Looked up on every call, so callers must be ready for null, as both casts are.
    return physics ? physics->GetComponent<engine::CapsuleCollider>() : nullptr;
}

void BounceEffect::Awake() { Locator::Add(this); }

void BounceEffect::Start() {
    player = engine::Ref<engine::Behaviour>(NamedMembers::Service("FPSPlayer"));
    physics = engine::Ref<engine::Behaviour>(NamedMembers::InParents(*this, "FPSRigidBodyWalker"));
    UIManager* ui = Locator::Get<UIManager>();
    IGamePlayHud* hud = ui ? ui->Hud() : nullptr;
    if (hud) joystick = engine::Ref<Joystick>(hud->joystick());
}

// Without stick input the last answer stands.
void BounceEffect::Update() {
    if (Axis() == engine::kVectorZero || !player || !capsule()) return;
    // The stick is relative to the player's facing, so this has to be set before either cast runs.
    direction = player->transform()->TransformDirection(Axis());
    // Both casts run before their results are combined; calling them inside the condition would
    // skip the high one whenever the low one missed, leaving stairCollision stale.
    const bool low = BoxCast();
    const bool high = StairBoxCast();
    isBouncing = low && high;
    // Taken from the low cast and kept after bouncing ends, so it is meaningful only while
    // isBouncing is true.
    if (isBouncing) normal = boxHit.normal;
}

bool BounceEffect::BoxCast() {
    const engine::CapsuleCollider* c = capsule();
    if (!c) return boxCollision = false;
    boxCastPosition = position() + engine::kVectorUp * offset;
    // Sizes are half extents. For a capsule 2 high and an offset of 0.3, the box is centred 0.3 up
    // with a half height of 0.7, reaching from 0.4 below the position to 1 above it.
    boxCastSize = engine::Vector3(c->radius, c->height * 0.5f - offset, c->radius);
    boxCollision = engine::Physics::BoxCast(boxCastPosition, boxCastSize, direction, boxHit,
                                            engine::QuaternionMath::Identity(), distance, layerMask);
    return boxCollision;
}

bool BounceEffect::StairBoxCast() {
    const engine::CapsuleCollider* c = capsule();
    if (!c) return stairCollision = false;
    // Centred half a capsule up, so the same capsule gives a box from the position itself to 2
    // above it.
    stairboxCastPosition = position() + engine::kVectorUp * (c->height * 0.5f);
    stairboxCastSize = engine::Vector3(c->radius, c->height * 0.5f, c->radius);
    // A local hit keeps this cast from overwriting boxHit, which supplies the normal.
    engine::RaycastHit hit;
    stairCollision = engine::Physics::BoxCast(stairboxCastPosition, stairboxCastSize, direction, hit,
                                              engine::QuaternionMath::Identity(), 2.f * distance, layerMask);
    return stairCollision;
}

ENGINE_REGISTER_COMPONENT(BounceEffect);

}  // namespace game
