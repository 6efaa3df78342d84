/*
 * Applies a tutorial step's stored on or off choice to its scene object, doing nothing when no
 * object is set.
 */
#include "game/level/tutorial_obj_container.h"

namespace game {

void TutorialObjContainer::Reflect(engine::Reflection<TutorialObjContainer>& r) {
    r.Field("Obj", &TutorialObjContainer::Obj).Field("bEnable", &TutorialObjContainer::bEnable);
}

void TutorialObjContainer::Toggle() const {
    if (Obj) Obj->SetActive(bEnable);
}

}  // namespace game
