/*
 * Registers the camera record with the engine and exposes its fields by name, so that they can be
 * set from outside.
 */
#include "game/player/camera_info.h"

namespace game {

void CameraInfo::Reflect(engine::Reflection<CameraInfo>& r) {
    r.Field("currentDepthMode", &CameraInfo::currentDepthMode)
        .Field("currentRenderPath", &CameraInfo::currentRenderPath)
        .Field("recognizedPostFxCount", &CameraInfo::recognizedPostFxCount);
}

ENGINE_REGISTER_COMPONENT(CameraInfo);

}  // namespace game
