#pragma once
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/types.h"
#include "engine/render/material.h"

namespace game {

class UISwipe;
class UIWeapon;

// The shop's row of weapon models: one centred, its neighbours see-through on either side, sliding by one
// model on a swipe. Raises onWeaponSelected whenever the centre is laid out anew.
class WeaponWorldSpacePage : public engine::Behaviour {
public:
    engine::Event<UIWeapon*> onWeaponSelected;
    bool scrolling = false;
    int selectedWeaponIndex = 0;
    // Seconds a model takes per unit of distance; 0 or less: it arrives at once.
    float scrollTime = 0.25f;
    engine::Vector3 spacing{2.f, 0.f, 1.f};
    std::shared_ptr<engine::Material> diffuse;
    std::shared_ptr<engine::Material> transparent;
    engine::Ref<UISwipe> swipe;
    std::vector<engine::Ref<UIWeapon>> weapon;

    static void Reflect(engine::Reflection<WeaponWorldSpacePage>& r);

    int SelectedWeaponIndex() const { return selectedWeaponIndex; }
    const std::vector<engine::Ref<UIWeapon>>& WeaponUpgrade() const { return weapon; }
    int Count() const { return static_cast<int>(weapon.size()); }
    // Null without models.
    UIWeapon* Selected() const;

    // Lays the row out around the selected model and raises the selection.
    void Set();
    // Slides the model right of the centre in; nothing during a slide or on the last model.
    void ScrollLeft();
    // Slides the model left of the centre in; nothing during a slide or on the first model.
    void ScrollRight();
    void MoveLeft();
    void MoveRight();
    void SetCenterWeapon();
    void SetLeftWeapon();
    void SetRightWeapon();
    void SetTransparent(UIWeapon* model);
    void SetDiffuse(UIWeapon* model);
    engine::Vector3 LocalPosition(int i) const;
    void LocalPosition(int i, engine::Vector3 position);
    void LocalPosition(int i, float x, float y, float z);
    // One frame's step toward target, never past it.
    void Move(int i, engine::Vector3 target);
    void Move(UIWeapon* model, engine::Vector3 target);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Where the model offset places from the centre stands: 0 the centre, 1 and -1 the neighbours.
    engine::Vector3 Place(int offset) const;
    UIWeapon* At(int index) const;
    void ShowNeighbour(int offset);
    // step 1 brings the right model to the centre, -1 the left one.
    engine::Routine Slide(int step);

    engine::Event<>::Token leftToken_ = 0, rightToken_ = 0;
};

}  // namespace game
