/*
 * Reads and sets the clock fields of the current Runtime. Fixed-step code and frame code can share
 * the same calls, because deltaTime, unscaledDeltaTime and time switch to the fixed clock while
 * inFixedStep is set.
 */
#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/runtime.h"

namespace engine {

namespace {
Runtime::Clock& C() { return Runtime::Current().clock; }
}  // namespace

float Time::deltaTime() { return C().inFixedStep ? C().fixedDeltaTime : C().deltaTime; }
float Time::unscaledDeltaTime() { return C().inFixedStep ? C().fixedDeltaTime : C().unscaledDeltaTime; }
float Time::smoothDeltaTime() { return C().smoothDeltaTime; }
float Time::time() { return static_cast<float>(C().inFixedStep ? C().fixedTime : C().time); }
float Time::unscaledTime() { return static_cast<float>(C().unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(C().realtime); }
// Counts on the frame clock even inside a physics step, from the moment the last Single load
// stored.
float Time::timeSinceLevelLoad() { return static_cast<float>(C().time - C().levelLoadTime); }
float Time::fixedTime() { return static_cast<float>(C().fixedTime); }
float Time::fixedDeltaTime() { return C().fixedDeltaTime; }
// The floor keeps the step above zero: 0 or -1 is stored as 0.0001.
void Time::SetFixedDeltaTime(float value) { C().fixedDeltaTime = std::max(value, 0.0001f); }
float Time::maximumDeltaTime() { return C().maximumDeltaTime; }
void Time::SetMaximumDeltaTime(float value) { C().maximumDeltaTime = std::max(value, 0.0001f); }
int Time::frameCount() { return C().frameCount; }
float Time::timeScale() { return C().timeScale; }
// Zero is allowed; negative values become 0, so scaled time can't be asked to run backwards.
void Time::SetTimeScale(float value) { C().timeScale = std::max(value, 0.f); }
bool Time::inFixedTimeStep() { return C().inFixedStep; }

}  // namespace engine
