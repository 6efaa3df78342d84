#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/math/types.h"
#include "engine/ui/ui_event.h"

namespace game {

// Health of everything the player shoots that is not the player: soldiers, other characters, exploding props.
// Scaled by the difficulty at start and rescaled when it changes; the bullet power-ups raise every hit.
class Stats : public engine::Behaviour {
public:
    struct Events {
        engine::UIEvent<> onDamageTaken;
        engine::UIEvent<> onNoMoreHealth;

        static void Reflect(engine::Reflection<Events>& r);
    };
    using OnDamage = std::function<void(float amount, engine::Vector3 attackDirection, engine::Vector3 attackPosition)>;
    using Token = int;

    Events events;
    float health = 0.f;     // 0 means dead
    float maxHealth = 100.f;  // full health before difficulty

    static void Reflect(engine::Reflection<Stats>& r);

    float Health() const { return health; }
    bool Alive() const { return health != 0.f; }
    float MaxHealth() const { return maxHealth; }
    void SetMaxHealth(float value) { maxHealth = value; }
    engine::UIEvent<>& onDamageTaken() { return events.onDamageTaken; }
    engine::UIEvent<>& onNoMoreHealth() { return events.onNoMoreHealth; }

    // Subscribers are called after every effective hit, in subscription order.
    Token AddOnDamage(OnDamage handler);
    void RemoveOnDamage(Token token);

    void Damage(float amount, engine::Vector3 attackDirection, engine::Vector3 attackPosition);
    // Full health at the current difficulty.
    void Set();
    // Message sent by the difficulty ladder when the difficulty changes.
    void RecalculateDifficulty();

    void Start() override;

private:
    struct Subscriber {
        Token token;
        OnDamage handler;
    };
    using Subscribers = std::vector<Subscriber>;
    // Replaced whole with compare-and-exchange, so subscriptions made at the same time are never lost.
    template <class Change>
    void ChangeSubscribers(Change change);

    std::atomic<std::shared_ptr<const Subscribers>> onDamage_{std::make_shared<const Subscribers>()};
    std::atomic<Token> lastToken_{0};
};

}  // namespace game
