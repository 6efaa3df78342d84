#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/assets.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"
#include "engine/gui/gui_style.h"
#include "engine/math/types.h"

namespace game {

// A gun for sale in the world: its price (or "Owned") floats over it, and a click buys it with gold.
class BuyGun : public engine::Behaviour {
public:
    int32_t gunCost = 0;
    std::string gunName;
    // The label's look: the name in front, its shadow twice behind.
    engine::GUIStyle GunNameStyle{nullptr, 0, engine::FontStyle::Bold, engine::TextAnchor::MiddleCenter, false,
                                  engine::Color::white(), ""};
    engine::GUIStyle GunBGStyle{nullptr, 0, engine::FontStyle::Bold, engine::TextAnchor::MiddleCenter, false,
                                engine::Color::black(), ""};
    engine::Ref<engine::GameObject> currentObject;
    float offsetx = 0.f, offsety = 0.f;
    std::shared_ptr<engine::AudioClip> GunClicked, CashRegister, FailSound;
    engine::Vector3 offset{0.f};
    bool isPurchased = false;
    std::string gunInfo;
    int32_t goldAmount = 0;

    static void Reflect(engine::Reflection<BuyGun>& r);

    void Start() override;
    void OnGUI() override;
    void OnMouseDown() override;

private:
    void Play(const std::shared_ptr<engine::AudioClip>& clip) const;
};

}  // namespace game
