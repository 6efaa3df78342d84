#pragma once
#include <cstdint>

#include "engine/core/reflection.h"

namespace game {

// The player's weapon. Here only its value record; the component itself belongs to weapon firing.
struct Weapon {
    // Damage per pellet, seconds between shots, ray length and zoomed field of view.
    struct Values {
        int32_t damage = 0;
        float fireRate = 0.f;
        float range = 0.f;
        float fov = 0.f;

        Values() = default;
        Values(int32_t damage, float fireRate, float range, float fov)
            : damage(damage), fireRate(fireRate), range(range), fov(fov) {}

        // An upgrade's positive fireRate shortens the shot interval; the left fov always stays.
        friend Values operator+(const Values& l, const Values& r) {
            return {l.damage + r.damage, l.fireRate - r.fireRate, l.range + r.range, l.fov};
        }
        friend Values operator-(const Values& l, const Values& r) {
            return {l.damage - r.damage, l.fireRate + r.fireRate, l.range - r.range, l.fov};
        }
        friend bool operator==(const Values&, const Values&) = default;

        static void Reflect(engine::Reflection<Values>& r) {
            r.Field("damage", &Values::damage).Field("fireRate", &Values::fireRate).Field("range", &Values::range)
                .Field("fov", &Values::fov);
        }
    };
};

}  // namespace game
