#pragma once
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/reflection_fwd.h"
#include "engine/render/material.h"

namespace engine {

// Base of everything drawn: enabled, materials, sorting order. Materials are shared until this object asks
// for its own: material() copies on first use, for this object only, so one enemy's flash recolours no other.
class Renderer : public Behaviour {
public:
    int sortingOrder = 0;

    static void Reflect(Reflection<Renderer>& r);

    std::shared_ptr<Material> sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> value);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return sharedMaterials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> value);

    std::shared_ptr<Material> material();
    // The given material becomes this object's own.
    void SetMaterial(std::shared_ptr<Material> value);
    // Own copies of every slot.
    const std::vector<std::shared_ptr<Material>>& materials();

private:
    void OwnSlot(size_t slot);

    std::vector<std::shared_ptr<Material>> sharedMaterials_;
    std::vector<bool> owned_;  // not reflected: a copied object shares until it writes
};

}  // namespace engine
