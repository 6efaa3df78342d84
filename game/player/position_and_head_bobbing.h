#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/reflection.h"
#include "engine/math/types.h"

namespace game {

// A simple follow camera: sits on its target plus an offset and bobs while the keyboard axes are held.
class PositionAndHeadBobbing : public engine::Behaviour {
public:
    float bobbingSpeed = 0.6f;  // phase per frame
    float bobbingAmount = 0.2f;
    float midpoint = 2.f;
    engine::Ref<engine::GameObject> target;
    engine::Vector3 playerHeight{0.f};
    bool canHeadbob = false;
    float timer = 0.f;

    static void Reflect(engine::Reflection<PositionAndHeadBobbing>& r);

    void Update() override;
};

}  // namespace game
