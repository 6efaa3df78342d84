/*
 * Arranges a row of models around selectedWeaponIndex and changes the selection in two ways. Set,
 * MoveLeft and MoveRight lay the row out at once, while ScrollLeft and ScrollRight start the Slide
 * routine, which shifts up to four models over several frames and changes the index only at its
 * end. Both ways take their positions from Place and finish by raising onWeaponSelected, Set only
 * when there are models. The scrolling flag keeps a second swipe from starting a slide while one
 * runs.
 */
#include "game/frontend/weapon_world_space_page.h"

#include <algorithm>

#include "engine/core/assets.h"
#include "engine/core/time.h"
#include "engine/math/vector_math.h"
#include "game/core/finder.h"
#include "game/core/index_utility.h"
#include "game/frontend/ui_swipe.h"
#include "game/frontend/ui_weapon.h"
#include "game/frontend/ui_weapon_upgrade_screen.h"

namespace game {

void WeaponWorldSpacePage::Reflect(engine::Reflection<WeaponWorldSpacePage>& r) {
    r.Field("scrollTime", &WeaponWorldSpacePage::scrollTime)
        .Field("spacing", &WeaponWorldSpacePage::spacing)
        .Field("diffuse", &WeaponWorldSpacePage::diffuse)
        .Field("transparent", &WeaponWorldSpacePage::transparent)
        .Field("swipe", &WeaponWorldSpacePage::swipe)
        .Field("weapon", &WeaponWorldSpacePage::weapon)
        .Field("selectedWeaponIndex", &WeaponWorldSpacePage::selectedWeaponIndex)
        .Method("Set", &WeaponWorldSpacePage::Set)
        .Method("ScrollLeft", &WeaponWorldSpacePage::ScrollLeft)
        .Method("ScrollRight", &WeaponWorldSpacePage::ScrollRight)
        .Method("MoveLeft", &WeaponWorldSpacePage::MoveLeft)
        .Method("MoveRight", &WeaponWorldSpacePage::MoveRight);
}

void WeaponWorldSpacePage::Start() {
    Set();
    if (auto* screen = Finder::Get<UIWeaponUpgradeScreen>()) screen->UpdateSelectedWeapon(Selected());
}

void WeaponWorldSpacePage::OnEnable() {
    if (!swipe) return;
    // Both callbacks capture this, so the tokens are kept for OnDisable to take exactly these two
    // off again.
    leftToken_ = swipe->onSwipeLeft.Add([this] { ScrollLeft(); });
    rightToken_ = swipe->onSwipeRight.Add([this] { ScrollRight(); });
}

void WeaponWorldSpacePage::OnDisable() {
    if (!swipe) return;
    swipe->onSwipeLeft.Remove(leftToken_);
    swipe->onSwipeRight.Remove(rightToken_);
}

UIWeapon* WeaponWorldSpacePage::Selected() const { return At(selectedWeaponIndex); }

UIWeapon* WeaponWorldSpacePage::At(int index) const {
    return IndexUtility::OutOfBounds(weapon, index) ? nullptr : weapon[index].get();
}

// Only x grows with the distance from the centre; y and z are the same for all side places. With
// the default spacing, offset 1 gives (2, 0, -1) and offset -2 gives (-4, 0, -1).
engine::Vector3 WeaponWorldSpacePage::Place(int offset) const {
    if (offset == 0) return engine::Vector3(0.f);
    return {static_cast<float>(offset) * spacing.x, spacing.y, -spacing.z};
}

void WeaponWorldSpacePage::Set() {
    if (weapon.empty()) return;
    selectedWeaponIndex = IndexUtility::Clamp(weapon, selectedWeaponIndex);
    // With all models hidden first, those more than one place from the centre stay hidden when the
    // visible ones are switched on below.
    for (const auto& model : weapon) {
        if (!model) continue;
        model->ActiveLock();
        model->SetActive(false);
    }
    SetCenterWeapon();
    SetLeftWeapon();
    SetRightWeapon();
    onWeaponSelected.Invoke(Selected());
}

// A swipe to the left pushes the row left, so the model with the next higher index comes in, hence
// step 1.
void WeaponWorldSpacePage::ScrollLeft() {
    if (!scrolling && IndexUtility::Right(selectedWeaponIndex, weapon)) StartRoutine("SlideLeft", Slide(1));
}

void WeaponWorldSpacePage::ScrollRight() {
    if (!scrolling && IndexUtility::Left(selectedWeaponIndex)) StartRoutine("SlideRight", Slide(-1));
}

void WeaponWorldSpacePage::MoveLeft() {
    selectedWeaponIndex = std::max(selectedWeaponIndex - 1, 0);
    Set();
}

void WeaponWorldSpacePage::MoveRight() {
    selectedWeaponIndex = std::min(selectedWeaponIndex + 1, IndexUtility::Last(weapon));
    Set();
}

void WeaponWorldSpacePage::SetCenterWeapon() {
    UIWeapon* centre = Selected();
    if (!centre) return;
    centre->localPosition(Place(0));
    centre->SetActive(true);
    SetDiffuse(centre);
}

void WeaponWorldSpacePage::SetLeftWeapon() { ShowNeighbour(-1); }

void WeaponWorldSpacePage::SetRightWeapon() { ShowNeighbour(1); }

void WeaponWorldSpacePage::ShowNeighbour(int offset) {
    UIWeapon* model = At(selectedWeaponIndex + offset);
    if (!model) return;
    SetTransparent(model);
    model->SetActive(true);
    model->localPosition(Place(offset));
}

void WeaponWorldSpacePage::SetTransparent(UIWeapon* model) {
    if (model) model->SetMaterial(transparent);
}

void WeaponWorldSpacePage::SetDiffuse(UIWeapon* model) {
    if (model) model->SetMaterial(diffuse);
}

engine::Vector3 WeaponWorldSpacePage::LocalPosition(int i) const {
    const UIWeapon* model = At(i);
    return model ? model->localPosition() : engine::Vector3(0.f);
}

void WeaponWorldSpacePage::LocalPosition(int i, engine::Vector3 position) {
    if (UIWeapon* model = At(i)) model->localPosition(position);
}

void WeaponWorldSpacePage::LocalPosition(int i, float x, float y, float z) { LocalPosition(i, {x, y, z}); }

void WeaponWorldSpacePage::Move(int i, engine::Vector3 target) { Move(At(i), target); }

void WeaponWorldSpacePage::Move(UIWeapon* model, engine::Vector3 target) {
    if (!model) return;
    if (scrollTime <= 0.f) {
        model->localPosition(target);
        return;
    }
    // scrollTime is seconds per unit, so the step is a distance: at the default 0.25 and a frame
    // of 0.05 seconds it is 0.2 units.
    const float step = engine::Time::deltaTime() / scrollTime;
    model->localPosition(engine::VectorMath::MoveTowards(model->localPosition(), target, step));
}

engine::Routine WeaponWorldSpacePage::Slide(int step) {
    scrolling = true;
    const int i = selectedWeaponIndex;
    // With index 2 and step 1 these are models 1, 2, 3 and 4; with step -1 they are 3, 2, 1 and 0.
    // At gives null past either end, and each use below allows for that.
    const engine::Ref<UIWeapon> leaving(At(i - step)), centre(At(i)), incoming(At(i + step)),
        entering(At(i + 2 * step));
    if (entering) {
        entering->localPosition(Place(2 * step));
        SetTransparent(entering.get());
        entering->SetActive(true);
    }
    // The exact comparison can end the loop because a step never overshoots and so lands on
    // Place(0) itself. All four move at one speed and the incoming model's way is at least as long
    // as the others', so they have arrived too.
    while (incoming && incoming->localPosition() != Place(0)) {
        Move(leaving.get(), Place(-2 * step));
        Move(centre.get(), Place(-step));
        Move(incoming.get(), Place(0));
        Move(entering.get(), Place(step));
        co_await engine::NextFrame{};
    }
    SetTransparent(centre.get());
    if (leaving) leaving->SetActive(false);
    // The index and the flag change before the event goes out, so a listener sees the new
    // selection and can start another slide.
    selectedWeaponIndex = i + step;
    scrolling = false;
    SetDiffuse(Selected());
    onWeaponSelected.Invoke(Selected());
}

ENGINE_REGISTER_COMPONENT(WeaponWorldSpacePage);

}  // namespace game
