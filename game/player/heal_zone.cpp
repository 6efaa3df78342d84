/*
 * Heals the player on a timer while they stay inside the trigger. Each stay call first updates the
 * visit's limit, then heals if the limit is not reached and the delay has passed. Leaving clears
 * the visit flags but not the heal timer, so stepping out and back in does not skip the delay.
 */
#include "game/player/heal_zone.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "game/core/format.h"
#include "game/core/locator.h"
#include "game/player/fps_player.h"

namespace game {

void HealZone::Reflect(engine::Reflection<HealZone>& r) {
    r.Field("heal", &HealZone::heal)
        .Field("delay", &HealZone::delay)
        .Field("hasALimit", &HealZone::hasALimit)
        .Field("limit", &HealZone::limit)
        .Field("removeAfterUse", &HealZone::removeAfterUse);
}

std::string HealZone::Validate() const {
    // The negated comparison also rejects NaN, which a plain heal < 0 would let through.
    if (!(heal >= 0.f)) return "heal must not be negative, got " + Format::Number(heal);
    if (!(delay >= 0.f)) return "delay must not be negative, got " + Format::Number(delay);
    if (!(limit >= 0.f)) return "limit must not be negative, got " + Format::Number(limit);
    return {};
}

void HealZone::Start() { player = Locator::Get<FPSPlayer>(); }

void HealZone::OnTriggerStay(engine::Collider* other) {
    if (!other->CompareTag("Player") || !player) return;
    if (hasALimit) CheckLimit();
    const float now = engine::Time::time();
    if (limitReached || now <= healTime) return;
    player->HealPlayer(heal);
    healTime = now + delay;
}

// A new visit gets a new limit.
void HealZone::OnTriggerExit(engine::Collider* other) {
    if (!other->CompareTag("Player")) return;
    hasEntered = false;
    limitReached = false;
}

// The player is held at the limit, but a player who got above it elsewhere keeps that health.
void HealZone::CheckLimit() {
    if (!hasEntered) {
        hitPointsAtStart = player->hitPoints;
        hasEntered = true;
    }
    // With 30 health on entry, a limit of 50 and a maximum of 100, the cap is 80; entering at 70
    // it is 100.
    const float cap = std::min(hitPointsAtStart + limit, player->maximumHitPoints);
    // Stays set for the rest of the visit, so health lost after reaching the cap is topped up
    // below without waiting for the delay.
    limitReached = limitReached || player->hitPoints >= cap;
    if (!limitReached) return;
    if (player->hitPoints < cap) player->HealPlayer(cap - player->hitPoints);
    if (removeAfterUse) engine::Object::Destroy(gameObject());
}

ENGINE_REGISTER_COMPONENT(HealZone);

}  // namespace game
