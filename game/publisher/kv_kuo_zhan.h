#pragma once

namespace engine {
class Transform;
}

namespace game {

// Small helpers the publisher components use when they set themselves up.
class KV_KuoZhan {
public:
    // World origin, no rotation, unit local scale; gives the transform back.
    static engine::Transform* Zero(engine::Transform* transform);
};

}  // namespace game
