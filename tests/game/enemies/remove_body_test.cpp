/*
 * Lets a body lie until game::RemoveBody takes it away and checks what becomes of the gun it
 * refers to. The first test runs the full wait for four places the gun may be in, following body
 * and gun through references that turn false on destruction. The second leaves the clock out and
 * checks how the gun reference is read from and written to JSON.
 */
#include "game/enemies/remove_body.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/vector_math.h"
#include "tests/game/enemies/fixture_content.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using enemies_test::FixtureContent;

TEST(RemoveBody, AfterFifteenSecondsTheBodyGoesAndAGunStillInItStaysWhereItLies) {
    const struct {
        const char* gun;
        bool detached;  // the gun is left in the level's root
    } cases[] = {
        {"lying in the body", true},
        {"taken by the player", false},
        {"lying elsewhere in the level", false},
        {"a template", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gun);
        engine::Runtime rt(FixtureContent());
        rt.RunFrames(1);
        GameObject* body = GameObject::Create("Body");
        body->transform()->SetPosition(Vector3(3.f, 0.f, 4.f));
        GameObject* shelf = GameObject::Create("Shelf");
        const std::string gunAt = c.gun;
        // In the template case a real gun lies in the body as well, but the remover is not told of
        // it, so it is expected to go down with the body.
        GameObject* gun = GameObject::Create("Gun", gunAt == "lying elsewhere in the level" ? shelf->transform()
                                                                                            : body->transform());
        gun->transform()->SetPosition(Vector3(3.5f, 0.1f, 4.2f));
        auto* remover = body->AddComponent<game::RemoveBody>();
        if (gunAt == "a template") remover->GunPickup.prefab = engine::Template::Load("Agent");
        else remover->GunPickup.object = gun;
        engine::Ref<GameObject> bodyLeft(body), gunLeft(gun);
        const float start = engine::Time::time();
        rt.RunFrames(1);
        // Destroyed only after a frame has run, so the remover is left holding a reference to a
        // gun that has since gone.
        if (gunAt == "taken by the player") GameObject::Destroy(gun);
        ASSERT_TRUE(rt.RunUntil([&] { return !bodyLeft; }, 16.f));
        // The tolerance is one physics step plus one frame of a 60th of a second.
        EXPECT_NEAR(engine::Time::time() - start, 15.f, engine::Time::fixedDeltaTime() + 1.f / 60.f)
            << "it is checked every physics step";
        EXPECT_EQ(static_cast<bool>(gunLeft), c.detached || gunAt == "lying elsewhere in the level");
        if (c.detached) {
            EXPECT_EQ(gunLeft->transform()->parent(), nullptr);
            // The position is compared in the world. A gun that kept only its offset from the body
            // at (3, 0, 4) would end up near (0.5, 0.1, 0.2).
            EXPECT_LT(engine::VectorMath::Distance(gunLeft->transform()->position(), Vector3(3.5f, 0.1f, 4.2f)), 1e-5f);
        }
        if (gunAt == "lying elsewhere in the level") EXPECT_EQ(gunLeft->transform()->parent(), shelf->transform());
        EXPECT_EQ(GameObject::Find("Agent(Clone)"), nullptr) << "the body makes no gun of a template";
    }
}

TEST(RemoveBody, ContentNamesTheGunAsAnObjectOrATemplate) {
    // The runtime brings in the fixture content to which the template "Agent" belongs.
    engine::Runtime rt(FixtureContent());
    game::GunPickupRef gun;
    engine::FieldCodec<game::GunPickupRef>::Read(engine::Json::parse(R"({"template": "Agent"})"), gun,
                                                 engine::NoReferences());
    EXPECT_EQ(gun.prefab.name(), "Agent");
    EXPECT_FALSE(gun.object);
    EXPECT_EQ(engine::FieldCodec<game::GunPickupRef>::Write(gun, engine::NoReferences()),
              engine::Json::parse(R"({"template": "Agent"})"));
    // The same variable is read into again on purpose: a JSON null must clear the template left by
    // the first read.
    engine::FieldCodec<game::GunPickupRef>::Read(nullptr, gun, engine::NoReferences());
    EXPECT_FALSE(gun.prefab);
}

}  // namespace
