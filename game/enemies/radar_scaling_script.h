#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"

namespace game {

class NewRadarScript;

// Widens the radar's range with the screen, against a 414-pixel-wide screen, in whole tenths.
class RadarScalingScript : public engine::Behaviour {
public:
    static constexpr float kReferenceWidth = 414.f;

    engine::Ref<NewRadarScript> m_RadarDistance;

    static void Reflect(engine::Reflection<RadarScalingScript>& r);

    void InitaliseRadarScale();

    void Start() override { InitaliseRadarScale(); }
};

}  // namespace game
