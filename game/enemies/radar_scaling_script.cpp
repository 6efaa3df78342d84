/*
 * Passes the radar a distance proportional to the screen's width, when its Start calls
 * InitaliseRadarScale or something calls that method by name.
 */
#include "game/enemies/radar_scaling_script.h"

#include "engine/input/screen.h"
#include "game/enemies/new_radar_script.h"

namespace game {

void RadarScalingScript::Reflect(engine::Reflection<RadarScalingScript>& r) {
    r.Field("m_RadarDistance", &RadarScalingScript::m_RadarDistance)
        .Method("InitaliseRadarScale", &RadarScalingScript::InitaliseRadarScale);
}

void RadarScalingScript::InitaliseRadarScale() {
    if (!m_RadarDistance) return;
    const float scale = static_cast<float>(engine::Screen::width()) / kReferenceWidth;
    // The cast drops the fraction: 500 pixels give 1.207, so 12 is passed.
    m_RadarDistance->ScaleDistance(static_cast<int>(scale * 10.f));
}

ENGINE_REGISTER_COMPONENT(RadarScalingScript);

}  // namespace game
