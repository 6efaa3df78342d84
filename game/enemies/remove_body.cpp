/*
 * Times a dead body from its Start and destroys it from the physics step, after moving its gun out
 * of the hierarchy. The codec at the end stores the gun reference as either a template or an
 * object.
 */
#include "game/enemies/remove_body.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace game {

void RemoveBody::Reflect(engine::Reflection<RemoveBody>& r) {
    r.Field("startTime", &RemoveBody::startTime)
        .Field("bodyStayTime", &RemoveBody::bodyStayTime)
        .Field("GunPickup", &RemoveBody::GunPickup);
}

void RemoveBody::Start() { startTime = engine::Time::time(); }

void RemoveBody::FixedUpdate() {
    // Started at 40 with 15 seconds to stay, the body goes on the first step later than 55.
    if (startTime + bodyStayTime >= engine::Time::time()) return;
    // Must come before Destroy, which takes the body's children along with it.
    LeaveGun();
    Destroy(gameObject());
}

void RemoveBody::LeaveGun() {
    engine::GameObject* gun = GunPickup.object.get();
    if (!gun || gun->IsDestroying() || !gun->transform()->IsChildOf(transform())) return;
    gun->transform()->SetParent(nullptr, true);
}

ENGINE_REGISTER_COMPONENT(RemoveBody);

}  // namespace game

engine::Json engine::FieldCodec<game::GunPickupRef>::Write(const game::GunPickupRef& gun, const RefCodec& codec) {
    if (gun.prefab) return FieldCodec<Template>::Write(gun.prefab, codec);
    return FieldCodec<Ref<GameObject>>::Write(gun.object, codec);
}

void engine::FieldCodec<game::GunPickupRef>::Read(const Json& j, game::GunPickupRef& gun, const RefCodec& codec) {
    // Cleared first because only one half is read; a leftover prefab would win over the object in
    // Write.
    gun = {};
    if (Template::NameIn(j)) FieldCodec<Template>::Read(j, gun.prefab, codec);
    else FieldCodec<Ref<GameObject>>::Read(j, gun.object, codec);
}
