#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"

namespace game {

// A small frame counter in the top-left corner. It lives on the start-up controller, switched off; the settings
// popup switches it on and off.
class FrameRateDisplay : public engine::Behaviour {
public:
    float updateInterval = 0.5f;  // real seconds each shown value averages over

    static void Reflect(engine::Reflection<FrameRateDisplay>& r);

    // What the counter shows, such as "60 FPS"; empty until the first interval has passed.
    const std::string& label() const { return label_; }

    void OnEnable() override;
    void Update() override;
    void OnGUI() override;

private:
    std::string label_;
    float elapsed_ = 0.f;
    int frames_ = 0;
};

}  // namespace game
