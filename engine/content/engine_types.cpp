#include "engine/core/transform.h"
#include "engine/core/reflection.h"

namespace engine {

// The plain transform can be named in content (as an object's first component) and copied by type.
ENGINE_REGISTER_COMPONENT(Transform);

}  // namespace engine
