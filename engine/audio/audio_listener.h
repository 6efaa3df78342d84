#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/reflection_fwd.h"

namespace engine {

// Where the game hears from; the volume and pause are global to the current runtime.
class AudioListener : public Behaviour {
public:
    static void Reflect(Reflection<AudioListener>&) {}

    static float volume();
    static void SetVolume(float value);
    // Holds every source that does not ignore listener pause.
    static bool pause();
    static void SetPause(bool value);
    // The first enabled listener in scene order, or null.
    static AudioListener* current();
};

}  // namespace engine
