#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"

namespace game {

class ResultScreenController;

// Animation events of the result screen's clips that start its count-up steps.
class ScoreCounterTrigger : public engine::Behaviour {
public:
    engine::Ref<ResultScreenController> screen;

    static void Reflect(engine::Reflection<ScoreCounterTrigger>& r);

    void triggerCounter0();
    void triggerCounter1();
    void triggerCounter2();
    void triggerCounter3();
    void triggerCounter4();

    void Start() override;

private:
    ResultScreenController* Screen();
};

}  // namespace game
