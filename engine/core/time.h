#pragma once

namespace engine {

// Clocks of the current runtime. Inside a physics step, deltaTime is the step and time the fixed clock.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float smoothDeltaTime();
    static float time();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static float timeSinceLevelLoad();
    static float fixedTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float value);
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float value);
    static int frameCount();
    static float timeScale();
    static void SetTimeScale(float value);
    static bool inFixedTimeStep();
};

}  // namespace engine
