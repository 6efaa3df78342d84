#pragma once
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/runtime.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"

namespace weapons_test {

// Records every damage message it receives, by method name and amount.
class DamageLog : public engine::Behaviour {
public:
    std::vector<std::string> calls;

    static void Reflect(engine::Reflection<DamageLog>& r) {
        r.Method("Damage", &DamageLog::Damage).Method("ApplyDamage", &DamageLog::ApplyDamage);
    }
    void Damage(float amount) { calls.push_back("Damage " + std::to_string(static_cast<int>(amount))); }
    void ApplyDamage(int amount) { calls.push_back("ApplyDamage " + std::to_string(amount)); }
};

// The player as blasts and the lean collider reach it: by its class name, taking whole points.
class FakePlayer : public DamageLog {
public:
    static void Reflect(engine::Reflection<FakePlayer>& r) { r.Base<DamageLog>(); }
};

// Scene pieces the receiver tests put together.
struct ReceiverWorld {
    engine::Runtime rt;

    static engine::GameObject* Box(const std::string& name, engine::Vector3 position, int layer = 0,
                                   engine::Vector3 size = engine::Vector3(1.f)) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->layer = layer;
        go->transform()->SetPosition(position);
        go->AddComponent<engine::BoxCollider>()->size = size;
        return go;
    }

    // A source with a clip of the given length, so that Play sounds and ends.
    static engine::AudioSource* Sound(engine::GameObject* go, float seconds = 1.f) {
        auto* source = go->AddComponent<engine::AudioSource>();
        source->playOnAwake = false;
        source->clip = engine::AudioClip::Create(go->name + "Sound", seconds);
        return source;
    }
};

}  // namespace weapons_test
