#pragma once

namespace engine {
class AudioSource;
}

namespace game {

// Plays the source at a pitch drawn from [lowest x time scale, time scale], so repeated breaks and blasts do
// not sound alike and slow motion lowers them all. Nothing without a source.
void PlayPitched(engine::AudioSource* source, float lowest);

}  // namespace game
