/*
 * Builds the animation component on a bare two-object hierarchy, without the shared fixture, then
 * drives it by message names and reads the model's rotation once enough frames have run for the
 * tilt to finish.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "game/vehicles/helicopter_animations.h"

namespace {

using engine::GameObject;

// The helicopter's model is found by its name when the field is not set, and tilts by the set-up angles.
TEST(HelicopterAnimationsTest, FindsItsModelByNameAndTiltsByTheSetUpAngles) {
    engine::Runtime rt;
    GameObject* helicopter = GameObject::Create("NPC-Helicopter");
    GameObject* model = GameObject::Create("Helicopter_anim", helicopter->transform());
    auto* animations = helicopter->AddComponent<game::HelicopterAnimations>();
    animations->SetUpHelicopterAnimations();
    rt.RunFrames(1);
    ASSERT_EQ(animations->helicopterTransform.get(), model->transform());
    EXPECT_EQ(animations->GetFrontTiltDegrees(), 20.f);

    helicopter->SendMessage("StartBackTilt");
    rt.RunFrames(40);
    // Euler angles read back in 0 to 360, so a lean of 12 degrees backwards shows as 360 - 12 =
    // 348; rounding absorbs the small float error.
    EXPECT_EQ(std::round(model->transform()->eulerAngles().x), 348.f);
    helicopter->SendMessage("StopTilts");
    rt.RunFrames(40);
    EXPECT_EQ(std::round(model->transform()->eulerAngles().x), 0.f);
    EXPECT_FALSE(animations->backTilt);
}

}  // namespace
