#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/types.h"

namespace engine {

enum class Space { World, Self };

class Transform;

// Told of every write to a transform it watches or to one of that transform's ancestors (the physics
// world keeps its bodies in step this way instead of polling every transform).
class TransformWatcher {
public:
    virtual void TransformChanged(Transform* changed) = 0;

protected:
    ~TransformWatcher() = default;
};

// Position, rotation and scale in a parent-child hierarchy. Local values are stored; world values derive.
class Transform : public Component {
public:
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 value);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion value);
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 value);
    Vector3 localEulerAngles() const;
    void SetLocalEulerAngles(Vector3 degrees);

    Vector3 position() const;
    void SetPosition(Vector3 value);
    Quaternion rotation() const;
    void SetRotation(Quaternion value);
    Vector3 eulerAngles() const;
    void SetEulerAngles(Vector3 degrees);
    Vector3 lossyScale() const;
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);

    Vector3 forward() const;
    Vector3 right() const;
    Vector3 up() const;
    void SetForward(Vector3 direction);

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;
    Vector3 TransformPoint(Vector3 point) const;
    Vector3 InverseTransformPoint(Vector3 point) const;
    Vector3 TransformDirection(Vector3 direction) const;
    Vector3 InverseTransformDirection(Vector3 direction) const;
    Vector3 TransformVector(Vector3 vector) const;
    Vector3 InverseTransformVector(Vector3 vector) const;

    void Translate(Vector3 translation, Space relativeTo = Space::Self);
    void Rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(Vector3 axis, float degrees, Space relativeTo = Space::Self);
    void RotateAround(Vector3 point, Vector3 axis, float degrees);
    void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3(0, 1, 0));
    void LookAt(const Transform* target, Vector3 worldUp = Vector3(0, 1, 0));

    Transform* parent() const { return parent_; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* ancestor) const;
    void DetachChildren();
    // Finds a descendant by a "/"-separated path of child names (inactive ones included).
    Transform* Find(const std::string& path) const;
    // "Root/Child/Grandchild".
    std::string GetPath() const;

    // Changes on every write to this transform or one of its ancestors; reading it walks nothing.
    uint64_t version() const { return version_; }
    // Engine-internal: the one watcher of this transform, or null.
    void SetWatcher(TransformWatcher* watcher) { watcher_ = watcher; }

private:
    friend class GameObject;
    friend class Runtime;
    void Touch();
    void Stamp(uint64_t version);

    Vector3 localPosition_{0.f};
    Quaternion localRotation_{1.f, 0.f, 0.f, 0.f};
    Vector3 localScale_{1.f};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    uint64_t version_ = 0;
    TransformWatcher* watcher_ = nullptr;
};

}  // namespace engine
