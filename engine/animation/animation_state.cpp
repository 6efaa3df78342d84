/*
 * Sets up the playback state of one clip.
 */
#include "engine/animation/animation_state.h"

namespace engine {

// clip must not be null; its layer is read before clip_ takes the pointer by move.
AnimationState::AnimationState(std::string name, std::shared_ptr<AnimationClip> clip, WrapMode mode)
    : layer(clip->layer), wrapMode(mode), name_(std::move(name)), clip_(std::move(clip)) {}

}  // namespace engine
