#pragma once
#include <vector>

#include "engine/content/template.h"
#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
}

namespace game {

// Fixed pools of the helicopter's bullets, bombs and explosions. A caller places and activates what it gets;
// deactivating an instance puts it back. The pools never grow.
class BulletPooling : public engine::Behaviour {
public:
    using Pool = std::vector<engine::Ref<engine::GameObject>>;

    engine::Template helicopterBullet;
    int bulletPoolNumber = 0;
    engine::Template helicopterBomb;
    int bombPoolNumber = 0;
    engine::Template explosionPrefab;
    int explosionPoolNumber = 0;
    Pool bulletList, bombList, explosionList;

    static void Reflect(engine::Reflection<BulletPooling>& r);
    std::string Validate() const;

    // An inactive instance, or null when every one is in use.
    engine::GameObject* GetBullet() const { return FirstInactive(bulletList, bulletPoolNumber); }
    engine::GameObject* GetBomb() const { return FirstInactive(bombList, bombPoolNumber); }
    engine::GameObject* GetExplosion() const { return FirstInactive(explosionList, explosionPoolNumber); }

    void Start() override;

private:
    static void Fill(Pool& pool, const engine::Template& original, int count);
    static engine::GameObject* FirstInactive(const Pool& pool, int size);
};

}  // namespace game
