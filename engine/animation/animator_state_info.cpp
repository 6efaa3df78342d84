/*
 * Builds the snapshot of a playing state, hashing both names once at construction.
 */
#include "engine/animation/animator_state_info.h"

#include "engine/animation/animator.h"

namespace engine {

// Hashes read the members, since the parameters are already moved from; name_ and fullPath_ must
// stay declared before them.
AnimatorStateInfo::AnimatorStateInfo(std::string name, std::string fullPath, float normalizedTime, float length,
                                     float speed, bool loop)
    : name_(std::move(name)),
      fullPath_(std::move(fullPath)),
      shortNameHash_(Animator::StringToHash(name_)),
      fullPathHash_(Animator::StringToHash(fullPath_)),
      normalizedTime_(normalizedTime),
      length_(length),
      speed_(speed),
      loop_(loop) {}

}  // namespace engine
