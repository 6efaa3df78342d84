#pragma once
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/assets.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"

namespace game {

// One star of a difficulty display: gold from its range up, grey for the ranges below it.
class StarHandleScript : public engine::Behaviour {
public:
    int m_StarIndex = 0;
    std::shared_ptr<engine::Sprite> m_GreyStar;
    std::shared_ptr<engine::Sprite> m_GoldStar;
    engine::Ref<engine::Image> m_ThisStar;

    static void Reflect(engine::Reflection<StarHandleScript>& r);

    void Awake() override;
    void OnEnable() override;
};

}  // namespace game
