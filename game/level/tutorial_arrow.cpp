/*
 * Turns the object toward its current target on each update and moves on when that entry is empty.
 */
#include "game/level/tutorial_arrow.h"

#include "engine/core/game_object.h"

namespace game {

void TutorialArrow::Reflect(engine::Reflection<TutorialArrow>& r) {
    r.Field("ObjectsToPointAt", &TutorialArrow::ObjectsToPointAt).Field("CurObj", &TutorialArrow::CurObj);
}

void TutorialArrow::Update() {
    const int count = static_cast<int>(ObjectsToPointAt.size());
    if (CurObj >= 0 && CurObj < count && ObjectsToPointAt[CurObj]) {
        transform()->LookAt(ObjectsToPointAt[CurObj].get());
        return;
    }
    // One entry is passed per update, so two empty ones in a row take two updates.
    ++CurObj;
    if (CurObj >= count) gameObject()->SetActive(false);
}

ENGINE_REGISTER_COMPONENT(TutorialArrow);

}  // namespace game
