#pragma once
#include <cstdint>

#include "engine/core/reflection.h"

namespace game {

// A weapon's damage per pellet, seconds between shots, ray length and zoomed field of view (Weapon::Values).
// Kept apart from the weapon so that upgrades, which hold one, need not see the weapon.
struct WeaponValues {
    int32_t damage = 0;
    float fireRate = 0.f;
    float range = 0.f;
    float fov = 0.f;

    WeaponValues() = default;
    WeaponValues(int32_t damage, float fireRate, float range, float fov)
        : damage(damage), fireRate(fireRate), range(range), fov(fov) {}

    // An upgrade's positive fireRate shortens the shot interval; the left fov always stays.
    friend WeaponValues operator+(const WeaponValues& l, const WeaponValues& r) {
        return {l.damage + r.damage, l.fireRate - r.fireRate, l.range + r.range, l.fov};
    }
    friend WeaponValues operator-(const WeaponValues& l, const WeaponValues& r) {
        return {l.damage - r.damage, l.fireRate + r.fireRate, l.range - r.range, l.fov};
    }
    friend bool operator==(const WeaponValues&, const WeaponValues&) = default;

    static void Reflect(engine::Reflection<WeaponValues>& r) {
        r.Field("damage", &WeaponValues::damage).Field("fireRate", &WeaponValues::fireRate)
            .Field("range", &WeaponValues::range).Field("fov", &WeaponValues::fov);
    }
};

}  // namespace game
