#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"

namespace game {

// What the camera was set up with, for the record: its depth mode, render path and post effects. No behaviour.
class CameraInfo : public engine::Behaviour {
public:
    int currentDepthMode = 0;
    int currentRenderPath = 0;
    int recognizedPostFxCount = 0;

    static void Reflect(engine::Reflection<CameraInfo>& r);
};

}  // namespace game
