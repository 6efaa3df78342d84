#pragma once
#include <optional>
#include <unordered_map>

#include "engine/core/reflection.h"

namespace engine {

class GameObject;
class Transform;

// Copies a live object tree through field reflection. References into the copied tree point at the copy;
// references elsewhere are kept.
class ObjectCopier : public RefCodec {
public:
    // The copy's creation and enable calls run before this returns, with its pose already set.
    GameObject* Copy(GameObject* original, Transform* parent, std::optional<Vector3> position,
                     std::optional<Quaternion> rotation);

    Json Encode(const Object* object) const override;
    Object* Decode(const Json& value) const override;
    bool KeepsAssets() const override { return true; }
    Json StashAsset(std::shared_ptr<void> asset) const override;
    std::shared_ptr<void> TakeAsset(const Json& value) const override;

private:
    GameObject* CopyTree(GameObject* original, Transform* parent);
    void CopyFields();
    std::unordered_map<const Object*, Object*> remap_;
    std::vector<std::pair<Component*, Component*>> components_;
    mutable std::vector<std::shared_ptr<void>> assets_;
};

}  // namespace engine
