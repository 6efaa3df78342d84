#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

namespace game {

// The cube balance as a plain number.
class CubesAmountText : public engine::Behaviour {
public:
    engine::Ref<engine::Text> MyText;  // its own text when not set

    static void Reflect(engine::Reflection<CubesAmountText>& r);

    void upateText();

    void OnEnable() override;
};

}  // namespace game
