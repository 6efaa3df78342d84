/*
 * Keeps a tree of local positions, rotations and scales and works out world values by walking up
 * to the root at each read. World setters convert into the parent's space and end in the local
 * setters, which stamp the whole subtree with a new version and tell its watchers. Roots have no
 * parent and are listed in their scene instead, so every change of parent or order must update the
 * right one of two lists. Changes of parent or sibling order also mark the runtime's order as
 * dirty.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/math/matrix_math.h"
#include "engine/math/quaternion_math.h"

namespace engine {

namespace {
uint64_t g_transformWrites = 0;  // only ever grows, so a stamp never repeats
}  // namespace

// A write moves the whole subtree: every descendant gets the new stamp and its watcher hears of it.
void Transform::Touch() { Stamp(++g_transformWrites); }

// Goes from the top down, and a watcher is called before the children below it have the new stamp.
// Watchers must not change the hierarchy from inside the call, since the loops over children_
// further up are still running.
void Transform::Stamp(uint64_t version) {
    version_ = version;
    if (watcher_) watcher_->TransformChanged(this);
    for (Transform* child : children_) child->Stamp(version);
}

void Transform::SetLocalPosition(Vector3 value) { localPosition_ = value, Touch(); }
// Normalizing here stops the rounding errors of many small Rotate calls from building up into a
// skewed rotation.
void Transform::SetLocalRotation(Quaternion value) { localRotation_ = glm::normalize(value), Touch(); }
void Transform::SetLocalScale(Vector3 value) { localScale_ = value, Touch(); }
Vector3 Transform::localEulerAngles() const { return QuaternionMath::EulerAngles(localRotation_); }
void Transform::SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(QuaternionMath::Euler(degrees)); }

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 value) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(value) : value);
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

// Solves parent * local = value for local. If the parent is turned 90 degrees about y and value is
// the same turn, local becomes the identity.
void Transform::SetRotation(Quaternion value) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * value : value);
}

Vector3 Transform::eulerAngles() const { return QuaternionMath::EulerAngles(rotation()); }
void Transform::SetEulerAngles(Vector3 degrees) { SetRotation(QuaternionMath::Euler(degrees)); }

// Multiplies the factors axis by axis, 2 on the parent and 3 here giving 6. Rotations in between
// are ignored, so under uneven scale the result is only an approximation.
Vector3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

// Each call stamps the subtree, so watchers hear of this twice.
void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::forward() const { return rotation() * Vector3(0, 0, 1); }
Vector3 Transform::right() const { return rotation() * Vector3(1, 0, 0); }
Vector3 Transform::up() const { return rotation() * Vector3(0, 1, 0); }
void Transform::SetForward(Vector3 direction) { SetRotation(QuaternionMath::LookRotation(direction)); }

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 local = MatrixMath::TRS(localPosition_, localRotation_, localScale_);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

// Needs every scale factor up to the root to be nonzero, otherwise the matrix has no inverse. The
// Inverse point and vector calls and SetPosition under a parent depend on it.
Matrix4x4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

// The fourth component 1 brings the translation in; TransformVector passes 0 to leave it out.
// TransformDirection uses the rotation alone and so keeps the length: under a scale of 2, a unit
// vector comes out with length 2 from TransformVector and 1 from TransformDirection.
Vector3 Transform::TransformPoint(Vector3 point) const {
    return Vector3(localToWorldMatrix() * Vector4(point, 1.f));
}
Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    return Vector3(worldToLocalMatrix() * Vector4(point, 1.f));
}
Vector3 Transform::TransformDirection(Vector3 direction) const { return rotation() * direction; }
Vector3 Transform::InverseTransformDirection(Vector3 direction) const {
    return glm::inverse(rotation()) * direction;
}
Vector3 Transform::TransformVector(Vector3 vector) const {
    return Vector3(localToWorldMatrix() * Vector4(vector, 0.f));
}
Vector3 Transform::InverseTransformVector(Vector3 vector) const {
    return Vector3(worldToLocalMatrix() * Vector4(vector, 0.f));
}

void Transform::Translate(Vector3 translation, Space relativeTo) {
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo) {
    Quaternion q = QuaternionMath::Euler(eulerDegrees);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (relativeTo == Space::Self) SetLocalRotation(localRotation_ * q);
    else SetRotation(q * rotation());
}

void Transform::Rotate(Vector3 axis, float degrees, Space relativeTo) {
    Quaternion q = QuaternionMath::AngleAxis(degrees, axis);
    if (relativeTo == Space::Self) SetLocalRotation(localRotation_ * q);
    else SetRotation(q * rotation());
}

// Turns the offset from the point, then the object itself by the same amount. Around (1,0,0), a
// position of (3,0,0) turned 180 degrees about y has offset (2,0,0), which becomes (-2,0,0) and
// lands on (-1,0,0).
void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    Quaternion q = QuaternionMath::AngleAxis(degrees, axis);
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
    Vector3 dir = worldPosition - position();
    // A target closer than about 1e-6 units gives no usable direction, so the rotation is left
    // alone.
    if (glm::dot(dir, dir) > 1e-12f) SetRotation(QuaternionMath::LookRotation(dir, worldUp));
}

void Transform::LookAt(const Transform* target, Vector3 worldUp) {
    if (target) LookAt(target->position(), worldUp);
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    return index >= 0 && index < childCount() ? children_[index] : nullptr;
}

int Transform::GetSiblingIndex() const {
    if (parent_) {
        const auto& list = parent_->children_;
        return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
    }
    const auto& roots = gameObject()->scene()->roots_;
    return static_cast<int>(std::find(roots.begin(), roots.end(), gameObject()) - roots.begin());
}

namespace {
// The item leaves the list before the index is clamped, so index is its final place: moving A to 1
// in A, B, C gives B, A, C.
template <class T>
void MoveWithin(std::vector<T>& list, T item, int index) {
    std::erase(list, item);
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, item);
}
}  // namespace

void Transform::SetSiblingIndex(int index) {
    if (parent_) MoveWithin(parent_->children_, this, index);
    else MoveWithin(gameObject()->scene()->roots_, gameObject(), index);
    Runtime::Current().MarkOrderDirty();
}

// Any index past the end is clamped to the last place.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// A transform counts as a child of itself, and SetParent relies on that to refuse making an object
// its own parent.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

// Each SetParent call removes the child from children_, so the loop takes the last one until none
// are left. Children A, B, C therefore join the scene's roots as C, B, A.
void Transform::DetachChildren() {
    while (!children_.empty()) children_.back()->SetParent(nullptr, true);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Does nothing for the present parent, which also keeps the sibling position, or for a parent
    // inside this subtree, which would close a loop.
    if (parent == parent_ || (parent && parent->IsChildOf(this))) return;
    // World values and the active state have to be read before relinking, as they depend on the
    // old parent.
    Vector3 pos = position();
    Quaternion rot = rotation();
    Vector3 scale = lossyScale();
    bool wasActive = gameObject()->activeInHierarchy();
    GameObject* go = gameObject();

    if (parent_) std::erase(parent_->children_, this);
    else std::erase(go->scene()->roots_, go);
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
        Scene* scene = parent_->gameObject()->scene();
        // The whole subtree moves to the new parent's scene. A detached object becomes a root of
        // the scene it is already in.
        go->VisitHierarchy(true, [scene](const GameObject& g) {
            const_cast<GameObject&>(g).scene_ = scene;
            return true;
        });
    } else {
        go->scene()->roots_.push_back(go);
    }
    if (worldPositionStays) {
        SetRotation(rot);
        SetPosition(pos);
        Vector3 parentScale = parent_ ? parent_->lossyScale() : Vector3(1.f);
        // A world scale of 2 under a parent of scale 4 is stored as 0.5. The lower bound avoids
        // dividing by zero.
        localScale_ = scale / glm::max(parentScale, Vector3(1e-6f));
    }
    // Needed in both cases: localScale_ was written directly, and without worldPositionStays the
    // world pose changes although no local value does.
    Touch();
    Runtime& rt = Runtime::Current();
    rt.MarkOrderDirty();
    bool isActive = go->activeInHierarchy();
    // Told last, when links, scene and pose are final. Only a real change of the active state is
    // reported, such as moving an active object under an inactive parent.
    if (wasActive && !isActive) rt.Deactivated(go);
    if (!wasActive && isActive) rt.Activated(go);
}

// Takes the first child that matches each name and never goes back: if two children are called A
// and only the second has a B, "A/B" gives null. The path starts at a child, unlike GetPath, which
// starts with the root's own name.
Transform* Transform::Find(const std::string& path) const {
    const Transform* current = this;
    size_t start = 0;
    while (current && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        for (Transform* child : current->children_)
            if (child->gameObject()->name == part && !child->gameObject()->IsDestroying()) {
                next = child;
                break;
            }
        current = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(current);
}

std::string Transform::GetPath() const {
    return parent_ ? parent_->GetPath() + "/" + gameObject()->name : gameObject()->name;
}

}  // namespace engine
