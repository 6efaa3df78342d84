/*
 * Keeps a list of material slots beside a parallel list of flags that say which slots hold this
 * object's own copy. The shared setters clear the flags, while material() and materials() go
 * through OwnSlot, which replaces an unowned slot on first use and leaves it alone afterwards. The
 * const getters never copy.
 */
#include "engine/render/renderer.h"

#include "engine/core/assets.h"

namespace engine {

void Renderer::Reflect(Reflection<Renderer>& r) {
    r.Field("materials", &Renderer::sharedMaterials_).Field("sortingOrder", &Renderer::sortingOrder);
}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return sharedMaterials_.empty() ? nullptr : sharedMaterials_[0];
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> value) {
    if (sharedMaterials_.empty()) sharedMaterials_.resize(1);
    sharedMaterials_[0] = std::move(value);
    owned_.assign(sharedMaterials_.size(), false);
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> value) {
    sharedMaterials_ = std::move(value);
    owned_.assign(sharedMaterials_.size(), false);
}

void Renderer::OwnSlot(size_t slot) {
    // The slots can also be filled through reflection, which doesn't touch the flags, so these are
    // brought to the same length first; added ones start as not owned.
    owned_.resize(sharedMaterials_.size(), false);
    if (owned_[slot]) return;
    std::shared_ptr<Material>& m = sharedMaterials_[slot];
    if (m) {
        m = std::make_shared<Material>(*m);
        m->name += " (Instance)";
    } else {
        m = std::make_shared<Material>();
        m->name = "Default (Instance)";
    }
    owned_[slot] = true;
}

std::shared_ptr<Material> Renderer::material() {
    if (sharedMaterials_.empty()) sharedMaterials_.resize(1);
    OwnSlot(0);
    return sharedMaterials_[0];
}

void Renderer::SetMaterial(std::shared_ptr<Material> value) {
    if (sharedMaterials_.empty()) sharedMaterials_.resize(1);
    owned_.resize(sharedMaterials_.size(), false);
    sharedMaterials_[0] = std::move(value);
    // A null value leaves the slot unowned, so the next material() call fills it with a fresh
    // default instance.
    owned_[0] = sharedMaterials_[0] != nullptr;
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
    for (size_t i = 0; i < sharedMaterials_.size(); ++i) OwnSlot(i);
    return sharedMaterials_;
}

}  // namespace engine
