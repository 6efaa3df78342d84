/*
 * Start instantiates the three pools, and the getters then search them for an inactive instance.
 * Nothing is marked when one is handed out, so a caller must activate it before asking again, or
 * it gets the same one.
 */
#include "game/weapons/bullet_pooling.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace game {

void BulletPooling::Reflect(engine::Reflection<BulletPooling>& r) {
    r.Field("helicopterBullet", &BulletPooling::helicopterBullet)
        .Field("bulletPoolNumber", &BulletPooling::bulletPoolNumber)
        .Field("helicopterBomb", &BulletPooling::helicopterBomb)
        .Field("bombPoolNumber", &BulletPooling::bombPoolNumber)
        .Field("explosionPrefab", &BulletPooling::explosionPrefab)
        .Field("explosionPoolNumber", &BulletPooling::explosionPoolNumber)
        .Field("bulletList", &BulletPooling::bulletList)
        .Field("bombList", &BulletPooling::bombList)
        .Field("explosionList", &BulletPooling::explosionList);
}

std::string BulletPooling::Validate() const {
    // A count of 0 passes and adds nothing to its pool.
    if (bulletPoolNumber < 0) return "bulletPoolNumber must not be negative";
    if (bombPoolNumber < 0) return "bombPoolNumber must not be negative";
    if (explosionPoolNumber < 0) return "explosionPoolNumber must not be negative";
    return {};
}

void BulletPooling::Start() {
    Fill(bulletList, helicopterBullet, bulletPoolNumber);
    Fill(bombList, helicopterBomb, bombPoolNumber);
    Fill(explosionList, explosionPrefab, explosionPoolNumber);
}

void BulletPooling::Fill(Pool& pool, const engine::Template& original, int count) {
    // Appends, so a second call would add to the instances already in the pool.
    for (int i = 0; i < count; ++i) pool.emplace_back(original.Instantiate());
}

// A destroyed instance is skipped rather than replaced.
engine::GameObject* BulletPooling::FirstInactive(const Pool& pool, int size) {
    // The smaller number bounds the scan: a count of 10 with 8 entries looks at 8 and stays inside
    // the vector.
    const int scanned = std::min(size, static_cast<int>(pool.size()));
    // The search runs from the front, so low indices are reused first. An instance under an
    // inactive parent also counts as free.
    for (int i = 0; i < scanned; ++i)
        if (pool[i] && !pool[i]->activeInHierarchy()) return pool[i].get();
    return nullptr;
}

ENGINE_REGISTER_COMPONENT(BulletPooling);

}  // namespace game
