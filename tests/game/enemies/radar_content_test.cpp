/*
 * Checks the radar of the real HUD against the enemies of the real first level, comparing them as
 * sets of transforms. Shown collects what the visible blips point at, and the enemy manager
 * supplies what they should point at. One enemy is then killed, and the two sets must agree again
 * without it.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/log.h"
#include "engine/render/texture_2d.h"
#include "engine/ui/image.h"
#include "game/core/locator.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_manager.h"
#include "game/enemies/nav_blip_reference.h"
#include "game/enemies/new_radar_script.h"
#include "game/player/stats.h"
#include "tests/game/frontend/shipped_content_test.h"

namespace {

using engine::GameObject;
using engine::Transform;

// The shipped HUD's radar in Level 1, reached from the splash as the game does.
class RadarContentTest : public game_test::ShippedContentTest {
protected:
    // Gives null both when the path leads nowhere and when the object has no radar script, so the
    // caller asserts on it before use.
    game::NewRadarScript* Radar() {
        GameObject* blips = Find("GamePlayCanvas/Radar/Blips");
        return blips ? blips->GetComponent<game::NewRadarScript>() : nullptr;
    }

    // What the blips on show point at; one whose enemy is gone counts as null.
    static std::set<Transform*> Shown(game::NewRadarScript& radar) {
        // Being a set, it hides two blips on one enemy, but a blip whose enemy is gone adds a null
        // that makes the comparison fail.
        std::set<Transform*> shown;
        Transform* disc = radar.navRadar->transform();
        for (int i = 0; i < disc->childCount(); ++i) {
            auto* blip = disc->GetChild(i)->gameObject()->GetComponent<game::NavBlipReference>();
            if (blip && blip->gameObject()->activeSelf()) shown.insert(blip->m_NavBlipReference.get());
        }
        return shown;
    }
};

TEST_F(RadarContentTest, Level1sEnemiesShowAsBlipsOnTheHudRadarAndVanishWhenTheyDie) {
    Load("Level1");
    game::NewRadarScript* radar = Radar();
    ASSERT_NE(radar, nullptr);
    for (const auto* sprite : {&radar->navSprites, &radar->upArrow, &radar->downArrow}) {
        ASSERT_TRUE(*sprite);
        EXPECT_TRUE((*sprite)->texture) << (*sprite)->textureName;
    }
    ASSERT_TRUE(radar->navCompass);
    EXPECT_TRUE(radar->navCompass->sprite && radar->navCompass->sprite->texture);
    // 39 is 13 × 3, the whole number of times 414 goes into 1280; the unrounded ratio would give
    // about 40.2.
    EXPECT_EQ(radar->Distance(), 39) << "13 at a 414-pixel screen, the window is 1280 wide";

    auto* manager = game::Locator::Get<game::EnemyManager>();
    ASSERT_NE(manager, nullptr);
    // At least two enemies, so a blip is still expected after one of them dies.
    ASSERT_GT(manager->Children(), 1);
    // Every enemy the level has is on the radar, the far ones on its rim.
    std::set<Transform*> enemies;
    for (int i = 0; i < manager->Children(); ++i) enemies.insert(manager->Item(i));
    EXPECT_EQ(Shown(*radar), enemies);

    Transform* victim = manager->Item(0);
    // The reference turns false once the body is destroyed, which is what the wait below looks
    // for. After that the raw victim pointer serves only as a key to erase and must not be
    // followed.
    engine::Ref<GameObject> body(victim->gameObject());
    victim->gameObject()->GetComponent<game::Enemy>()->stats()->Damage(1e6f, engine::kVectorForward,
                                                                      engine::kVectorZero);
    ASSERT_TRUE(rt.RunUntil([&] { return !body; }, 3.f));
    // One more frame lets the radar catch up with the death before its blips are read.
    rt.RunFrames(1);
    enemies.erase(victim);
    EXPECT_EQ(Shown(*radar), enemies);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

}  // namespace
