/*
 * Exposes the volume and pause kept in the current AudioSystem, so they do not depend on any one
 * listener object.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/reflection.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(AudioListener);

float AudioListener::volume() { return AudioSystem::Current().listenerVolume; }
void AudioListener::SetVolume(float value) { AudioSystem::Current().listenerVolume = value; }
bool AudioListener::pause() { return AudioSystem::Current().listenerPause; }
void AudioListener::SetPause(bool value) { AudioSystem::Current().listenerPause = value; }

// Searches anew on every call, so enabling or disabling a listener takes effect at the next
// lookup.
AudioListener* AudioListener::current() {
    for (AudioListener* l : FindObjectsOfType<AudioListener>())
        if (l->enabled()) return l;
    return nullptr;
}

}  // namespace engine
