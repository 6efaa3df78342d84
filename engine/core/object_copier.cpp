/*
 * Instantiate copies an object tree in two passes. CopyTree first creates every object and
 * component and records each original with its copy in remap_; CopyFields then carries the field
 * values over as Json. The order matters because a field may refer to an object anywhere in the
 * tree, whose copy must exist before the reference can be redirected. While fields are written and
 * read, the copier itself translates object references and assets.
 */
#include "engine/core/object_copier.h"

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {

GameObject* ObjectCopier::Copy(GameObject* original, Transform* parent, std::optional<Vector3> position,
                               std::optional<Quaternion> rotation) {
    Runtime& rt = Runtime::Current();
    // Creation stays open until EndCreation below, so the name, pose and fields are in place
    // before it is closed.
    rt.BeginCreation();
    GameObject* copy = CopyTree(original, parent);
    copy->name = original->name + "(Clone)";
    // Position and rotation apply to the root of the copy; children keep their local values and
    // follow it.
    if (position) copy->transform()->SetPosition(*position);
    if (rotation) copy->transform()->SetRotation(*rotation);
    CopyFields();
    Ref<GameObject> made(copy);  // the copy may destroy itself during its creation calls
    rt.EndCreation();
    return made.get();
}

GameObject* ObjectCopier::CopyTree(GameObject* original, Transform* parent) {
    const Transform* from = original->transform();
    const TypeInfo* transformInfo = TypeRegistry::Of(*from);
    std::unique_ptr<Component> made = transformInfo && transformInfo->create ? transformInfo->create() : nullptr;
    std::unique_ptr<Transform> transform(dynamic_cast<Transform*>(made.get()));
    // Both pointers hold the same object for a moment, so made must let go to avoid a double
    // delete. If the cast failed, made keeps the object and frees it, and a plain Transform is
    // used.
    if (transform) made.release();
    else transform = std::make_unique<Transform>();
    GameObject* copy = GameObject::Create(original->name, parent, std::move(transform));
    copy->tag = original->tag;
    copy->layer = original->layer;
    copy->SetActive(original->activeSelf());
    Transform* to = copy->transform();
    to->SetLocalPosition(from->localPosition());
    to->SetLocalRotation(from->localRotation());
    to->SetLocalScale(from->localScale());
    // Object and transform are both recorded, since a field may refer to either.
    remap_[original] = copy;
    remap_[from] = to;
    components_.emplace_back(const_cast<Transform*>(from), to);
    for (auto& c : original->components()) {
        // The transform was already handled above; copying it here would attach a second one.
        if (c.get() == from) continue;
        const TypeInfo* info = TypeRegistry::Of(*c);
        if (!info || !info->create) {
            Debug::LogError("Instantiate: component of unregistered type on '" + original->name + "' not copied",
                            original);
            continue;
        }
        auto component = info->create();
        Component* raw = component.get();
        // Set before Attach, which announces the component to the runtime. The static_cast holds
        // because raw was created from the type info of c.
        if (auto* b = dynamic_cast<Behaviour*>(raw)) b->SetEnabled(static_cast<Behaviour*>(c.get())->enabled());
        copy->Attach(std::move(component));
        remap_[c.get()] = raw;
        components_.emplace_back(c.get(), raw);
    }
    // Children come last because they need the new transform as their parent.
    for (Transform* child : from->children()) CopyTree(child->gameObject(), to);
    return copy;
}

void ObjectCopier::CopyFields() {
    for (auto& [from, to] : components_) {
        const TypeInfo* info = TypeRegistry::Of(*from);
        // Types without registered field access keep the values their constructor gave them.
        if (!info || !info->fromComponent) continue;
        void* src = info->fromComponent(from);
        void* dst = info->fromComponent(to);
        std::vector<std::pair<const FieldInfo*, Json>> values;
        info->ForEachField(src, [&](const FieldInfo& f, void* self) { values.emplace_back(&f, f.write(self, *this)); });
        size_t i = 0;
        Component* copy = to;  // structured bindings can't be captured by every compiler in use
        // Values are matched by position, so both walks must visit the same fields in the same
        // order.
        info->ForEachField(dst, [&](const FieldInfo& f, void* self) {
            try {
                f.read(self, values[i].second, *this);
            } catch (const std::exception& e) {
                // One failing field is logged and the rest are still copied. The index moves on
                // outside the try, so if field 0 throws, field 1 still reads values[1].
                Debug::LogError("Instantiate: field '" + f.name + "' not copied: " + e.what(), copy);
            }
            ++i;
        });
    }
}

// The Json holds just an index into assets_ (the third asset stashed gives 2), so it has meaning
// only for this same copier.
Json ObjectCopier::StashAsset(std::shared_ptr<void> asset) const {
    assets_.push_back(std::move(asset));
    return assets_.size() - 1;
}

std::shared_ptr<void> ObjectCopier::TakeAsset(const Json& value) const {
    // Anything but an unsigned number within range gives null.
    return value.is_number_unsigned() && value.get<size_t>() < assets_.size() ? assets_[value.get<size_t>()] : nullptr;
}

Json ObjectCopier::Encode(const Object* object) const {
    if (!object) return nullptr;
    auto it = remap_.find(object);
    // References inside the copied tree turn into the copy's id, while those to outside objects
    // keep pointing at the same object. Null becomes Json null, which Decode turns back into null.
    return (it == remap_.end() ? object : it->second)->GetInstanceID();
}

Object* ObjectCopier::Decode(const Json& value) const {
    return value.is_number_integer() ? Object::FindByInstanceID(value.get<int>()) : nullptr;
}

GameObject* Object::Instantiate(GameObject* original, Transform* parent) {
    if (!original) return nullptr;
    // Without a parent the copy stands where the original stands in the world.
    std::optional<Vector3> position;
    std::optional<Quaternion> rotation;
    // The comma keeps both assignments under the if. An original at local (1,0,0) under an
    // unrotated, unscaled parent at (5,0,0) gives a parentless copy at (6,0,0); with a parent
    // given, the copy keeps local (1,0,0) under it.
    if (!parent) position = original->transform()->position(), rotation = original->transform()->rotation();
    // A new copier for each call, so no remap_ or assets_ entries carry over from an earlier copy.
    return ObjectCopier().Copy(original, parent, position, rotation);
}

GameObject* Object::Instantiate(GameObject* original, Vector3 position, Quaternion rotation, Transform* parent) {
    if (!original) return nullptr;
    return ObjectCopier().Copy(original, parent, position, rotation);
}

}  // namespace engine
