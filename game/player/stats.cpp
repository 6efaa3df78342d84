/*
 * Keeps a target's health: Set fills it from maxHealth and the difficulty, Damage takes hits off
 * it and tells the listeners, and RecalculateDifficulty rescales what is left. The subscriber list
 * is never edited in place; a change copies it and swaps the pointer, so a hit being reported
 * keeps walking the list it loaded.
 */
#include "game/player/stats.h"

#include <algorithm>

#include "game/core/locator.h"
#include "game/level/dynamic_difficulty_manager.h"
#include "game/player/power_up_levels.h"

namespace game {

void Stats::Events::Reflect(engine::Reflection<Events>& r) {
    r.Field("onDamageTaken", &Events::onDamageTaken).Field("onNoMoreHealth", &Events::onNoMoreHealth);
}

void Stats::Reflect(engine::Reflection<Stats>& r) {
    r.Field("events", &Stats::events)
        .Field("health", &Stats::health)
        .Field("maxHealth", &Stats::maxHealth)
        .Method("RecalculateDifficulty", &Stats::RecalculateDifficulty)
        .Method("Set", &Stats::Set);
}

void Stats::Start() { Set(); }

// A failed exchange loads the newer list into current and the loop runs change on a fresh copy, so
// change may run several times and must be repeatable.
template <class Change>
void Stats::ChangeSubscribers(Change change) {
    std::shared_ptr<const Subscribers> current = onDamage_.load();
    std::shared_ptr<const Subscribers> next;
    do {
        auto copy = std::make_shared<Subscribers>(*current);
        change(*copy);
        next = std::move(copy);
    } while (!onDamage_.compare_exchange_weak(current, next));
}

Stats::Token Stats::AddOnDamage(OnDamage handler) {
    const Token token = ++lastToken_;
    // The handler is copied, not moved, because a retry needs it again and would otherwise add an
    // empty one.
    ChangeSubscribers([&](Subscribers& list) { list.push_back({token, handler}); });
    return token;
}

void Stats::RemoveOnDamage(Token token) {
    ChangeSubscribers([token](Subscribers& list) {
        std::erase_if(list, [token](const Subscriber& s) { return s.token == token; });
    });
}

void Stats::Damage(float amount, engine::Vector3 attackDirection, engine::Vector3 attackPosition) {
    // A dead target ignores further hits, so onNoMoreHealth is raised once until the health is
    // filled again.
    if (health == 0.f) return;
    amount *= PowerUpLevels::EnemyDamageFactor();
    // Stops at exactly 0, the value that Alive and the check above compare with. With both bullet
    // power-ups the factor is 1.75, so a hit of 40 takes 70 and a second one ends at 0, not -40.
    health = std::max(health - amount, 0.f);
    events.onDamageTaken.Invoke();
    if (health == 0.f) events.onNoMoreHealth.Invoke();
    const std::shared_ptr<const Subscribers> subscribers = onDamage_.load();
    // Handlers get the full raised amount, even when less health than that was left.
    for (const Subscriber& s : *subscribers) s.handler(amount, attackDirection, attackPosition);
}

void Stats::Set() {
    DynamicDifficultyManager* ladder = Locator::Get<DynamicDifficultyManager>();
    health = ladder ? maxHealth * ladder->GetDifficulty() : maxHealth;
}

// A previous multiplier of 0 or less would wipe or flip the health, so it is kept as it is then.
void Stats::RecalculateDifficulty() {
    DynamicDifficultyManager* ladder = Locator::Get<DynamicDifficultyManager>();
    if (!ladder) return;
    const float previous = ladder->GetPreviousDifficulty();
    // Keeps the share of health left: 60 of 120 at difficulty 1.2 becomes 60 / 1.2 * 0.8 = 40 of
    // 80 at 0.8.
    if (previous > 0.f) health = health / previous * ladder->GetDifficulty();
}

ENGINE_REGISTER_COMPONENT(Stats);

}  // namespace game
