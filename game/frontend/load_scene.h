#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"

namespace game {

// A button that loads a scene by name, its own object's name when none is given.
class LoadScene : public engine::Behaviour {
public:
    std::string LevelToLoad;

    static void Reflect(engine::Reflection<LoadScene>& r);

    void OnClick();

    void Start() override;
};

}  // namespace game
