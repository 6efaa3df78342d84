#pragma once
#include "engine/content/template.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"

namespace game {

// The gun a dead body leaves: a pickup placed under the body, or a template of one that the death copies.
// Content writes either {"ref": "Body/Gun"} or {"template": "pickups/M1911Pickup"}.
struct GunPickupRef {
    engine::Ref<engine::GameObject> object;
    engine::Template prefab;
};

// On a ragdoll: removes the body once it has lain bodyStayTime seconds, leaving its gun in the level.
class RemoveBody : public engine::Behaviour {
public:
    float startTime = 0.f;
    float bodyStayTime = 15.f;
    GunPickupRef GunPickup;

    static void Reflect(engine::Reflection<RemoveBody>& r);

    void Start() override;
    // Checked per physics step, so the body goes on the step it is due.
    void FixedUpdate() override;

private:
    // Only a gun still lying inside the body: one taken already, or a template, has nothing to detach.
    void LeaveGun();
};

}  // namespace game

template <>
struct engine::FieldCodec<game::GunPickupRef> {
    static Json Write(const game::GunPickupRef& gun, const RefCodec& codec);
    static void Read(const Json& j, game::GunPickupRef& gun, const RefCodec& codec);
};
