#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"

namespace game {

// On the tutorial's closing picture: its animation ends with the event "Ended", which hands over to the
// tutorial manager and puts the picture away.
class UIEndTutorialAnimation : public engine::Behaviour {
public:
    static void Reflect(engine::Reflection<UIEndTutorialAnimation>& r);

    void Ended();
};

}  // namespace game
